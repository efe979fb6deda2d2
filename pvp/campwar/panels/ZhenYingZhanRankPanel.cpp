/*
 * Asks for the camp-war ranking on opening and rebuilds the list from the rank model with each
 * reply. The event's own content is ignored; ShowView reads the model held by DataPool.
 */
#include "pvp/campwar/panels/ZhenYingZhanRankPanel.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/panels/ZhenYingZhanRankBar.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankPacket.h"
#include "ui/lists/EndlessScrollView.h"

void ZhenYingZhanRankPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("barScroller", barScroller);
    v.Field("rankingZhenYingMe", rankingZhenYingMe);
}

void ZhenYingZhanRankPanel::Start() {
    BasePanel::Start();
    ScreenKit::Show(rankingZhenYingMe, true);
    listeners_.Add(Opcodes::RESPONSE_RANK, RefCallback(this, &ZhenYingZhanRankPanel::ShowView));
    RankPacket ask(RankPacket::ZHENYING, RankPacket::RANKTYPE_ALL);
    ScreenKit::Send(ask);
}

void ZhenYingZhanRankPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void ZhenYingZhanRankPanel::ShowView(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    const RankModel* ranks = pool ? pool->rankModel.get() : nullptr;
    EndlessScrollView* list = barScroller.Get();
    // The own row is hidden first and comes back only at the end, so it stays hidden when the
    // model or the list is missing.
    ScreenKit::Show(rankingZhenYingMe, false);
    if (!ranks || !list) return;
    // Old rows are removed before the new ones are added, and Init follows once the list is
    // complete.
    list->Remove();
    for (const auto& row : ranks->ranks) list->AddChild(kBarPath, row);
    list->Init();
    if (ZhenYingZhanRankBar* me = rankingZhenYingMe.Get()) {
        // Activated before it is filled, since the line above left it hidden.
        me->gameObject()->SetActive(true);
        me->Create(ranks->meRank);
    }
}
