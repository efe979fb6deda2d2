/*
 * Requests the plane-war ranking on opening and draws the rows and the player's pinned row when
 * the answer arrives. ChangeRank hides the list and sets waiting_; ShowView clears the flag,
 * refills the list and shows it again. The scores of the rows come from the rank model, but the
 * pinned score comes from the plane-war model.
 */
#include "pvp/planewar/season/WeiMianZhanRankingPanel.h"

#include <numeric>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/season/WeiMianZhanRankingBar.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankPacket.h"
#include "ui/lists/EndlessScrollView.h"

void WeiMianZhanRankingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("barScroller", barScroller);
    v.Field("rankingMe", rankingMe);
}

void WeiMianZhanRankingPanel::Start() {
    BasePanel::Start();
    // Registered before ChangeRank sends the request, so the answer finds its listener.
    listeners_.Add(Opcodes::RESPONSE_RANK, RefCallback(this, &WeiMianZhanRankingPanel::ShowView));
    ScreenKit::Show(rankingMe, false);
    // ChangeRank reads the board from nowType and ignores its argument, so the type has to be set
    // first.
    nowType = RankPacket::WEIMIANZHAN;
    ChangeRank(0);
}

void WeiMianZhanRankingPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void WeiMianZhanRankingPanel::ChangeRank(int) {
    RankPacket ask(nowType, RankPacket::RANKTYPE_ALL);
    ScreenKit::Send(ask);
    waiting_ = true;
    ScreenKit::Show(barScroller, false);
}

void WeiMianZhanRankingPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        // The rank response event is shared by other boards; without this check an answer to their
        // request would redraw this list.
        if (!waiting_) return plat::Log::Info("plane-war ranking: a board another screen asked for is not drawn");
        waiting_ = false;
        const DataPool* pool = DataPool::instance;
        const RankModel* ranks = pool ? pool->rankModel.get() : nullptr;
        EndlessScrollView* list = barScroller.Get();
        if (!ranks || !list) return;
        ScreenKit::Show(rankingMe, false);
        list->gameObject()->SetActive(true);
        list->Remove();
        for (const auto& row : ranks->ranks) list->AddChild(kBarPath, row);
        list->Init();
        WeiMianZhanRankingBar* me = rankingMe.Get();
        if (!me) return;
        me->gameObject()->SetActive(true);
        // Create writes the board's score into the row, so the season score below must be set
        // after it.
        me->Create(ranks->meRank);
        // The pinned score is the player's own of this season, whatever the board says.
        const WeiMianZhanModel* m = WeiMianZhanUi::Model();
        if (!m) return;
        // The sum starts from jifen and adds each value in jifens: jifen 30 with jifens 100 and 50
        // gives 180.
        const int32_t score = std::accumulate(m->data.jifens.begin(), m->data.jifens.end(), m->data.jifen);
        ScreenKit::Text(me->txtJiFen, std::to_string(score));
    });
}
