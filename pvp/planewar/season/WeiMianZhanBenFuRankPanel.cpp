/*
 * Shows a ranking in two passes: Start draws the board already held by the model and requests a
 * fresh one, and OnRank stores the answer and draws again. The waiting_ flag ties the stored board
 * to this panel's request. ShowView always reads from the model, as does the button that opens the
 * reward of the player's own rank.
 */
#include "pvp/planewar/season/WeiMianZhanBenFuRankPanel.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "ui/panels/args/BoxInfoArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/season/WeiMianZhanRankingBar.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankPacket.h"
#include "shop/ranking/RankVo.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticWeiMianZhanRankRewardPool.h"
#include "ui/lists/EndlessScrollView.h"

// Caps the rank before the lookup: rank 37 is looked up as 37, rank 5000 as 1001. The result is
// null when the table is not loaded, so callers must test it.
const StaticWeiMianZhanRankRewardVo* WeiMianZhanBenFuRankPanel::RewardOf(int rank) {
    const StaticDataPool* t = StaticDataPool::instance;
    if (!t || !t->staticWeiMianZhanRankRewardPool) return nullptr;
    return t->staticWeiMianZhanRankRewardPool->GetStaticDataVo(std::min(rank, kLastRewardRank));
}

void WeiMianZhanBenFuRankPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("barScroller", barScroller);
    v.Field("rankingMe", rankingMe);
    v.Field("btnJiangLi", btnJiangLi);
    v.Field("btnJiangLiSelf", btnJiangLiSelf);
}

void WeiMianZhanBenFuRankPanel::Start() {
    BasePanel::Start();
    // Subscribing comes before sending, so the answer cannot arrive while nobody listens.
    listeners_.Add(Opcodes::RESPONSE_RANK, RefCallback(this, &WeiMianZhanBenFuRankPanel::OnRank));
    const GameMain* gm = GameMain::instance;
    RankPacket ask(RankPacket::WEIMIANZHAN_SERVER, gm ? gm->serverVo.serverId : 0);
    ScreenKit::Send(ask);
    waiting_ = true;
    // Both parts start hidden and ShowView turns them on again; they stay hidden if the model or
    // the list is missing.
    ScreenKit::Show(barScroller, false);
    ScreenKit::Show(rankingMe, false);
    for (plat::GameObject* b : {btnJiangLi.Get(), btnJiangLiSelf.Get()}) BindClick(b, "BtnClick", &WeiMianZhanBenFuRankPanel::BtnClick);
    ShowView();
}

void WeiMianZhanBenFuRankPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void WeiMianZhanBenFuRankPanel::OnRank(const EventParam& msg) {
    Dispatch("OnRank", [&] {
        // The event carries a pointer to the JSON, so the cast gives a pointer to that pointer. It
        // is null for a payload of another type, and the inner pointer is tested as well.
        const auto* p = std::any_cast<const nlohmann::json*>(&msg);
        WeiMianZhanModel* m = WeiMianZhanUi::Model();
        if (!p || !*p || !m) return;
        // Another screen's board must not replace the server's ranking kept for next time.
        if (!waiting_) return plat::Log::Info("plane-war server ranking: a board another screen asked for is not stored");
        // One request accepts one answer; a later ranking message is then only logged.
        waiting_ = false;
        m->weiMianBenFuRankModel.Update(**p);
        ShowView();
    });
}

void WeiMianZhanBenFuRankPanel::ShowView() {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    EndlessScrollView* list = barScroller.Get();
    if (!m || !list) return;
    const RankModel& ranks = m->weiMianBenFuRankModel;
    list->gameObject()->SetActive(true);
    // The old rows go first, since this runs at least twice per opening when an answer is stored
    // and would otherwise add the board a second time.
    list->Remove();
    for (const auto& row : ranks.ranks) list->AddChild(kBarPath, row);
    list->Init();
    if (WeiMianZhanRankingBar* me = rankingMe.Get()) {
        me->gameObject()->SetActive(true);
        me->Create(ranks.meRank);
    }
}

void WeiMianZhanBenFuRankPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnJiangLi.Get()) return void(ScreenKit::Open(PANEL_ID::WeiMianZhanRankRewardPanel));
    if (btn != btnJiangLiSelf.Get()) return;
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    const RankVo* me = m ? m->weiMianBenFuRankModel.meRank.get() : nullptr;
    // A player without a rank entry, or a rank without a reward row, opens nothing.
    const StaticWeiMianZhanRankRewardVo* row = me ? RewardOf(me->rank) : nullptr;
    if (!row) return;
    ScreenKit::Open<PANEL_ID::WeiMianZhanBenFuBoxInfoPanel>(BoxInfoArgs{row->reward});
}
