/*
 * Draws the ranking list from the data pool and sends a request for a fresh one; each draw reads
 * the pool and ignores the event's parameter, so the pool must hold the new list before the
 * ranking event goes out.
 */
#include "minigame/panels/FeiJiRankPanel.h"

#include "minigame/FeiJiUi.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiRankPacket.h"
#include "ui/widgets/ScreenKit.h"

void FeiJiRankPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("ifScroll", ifScroll);
}

void FeiJiRankPanel::Start() {
    BasePanel::Start();
    // Listening starts before the request is sent, so its answer cannot go by unheard.
    listeners_.Add(FeiJiRankPacket::kPktId, RefCallback(this, &FeiJiRankPanel::ShowView));
    ShowView();
    FeiJiRankPacket pkt;
    ScreenKit::Send(pkt);
}

void FeiJiRankPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void FeiJiRankPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [this] {
        if (const FeiJiDataPool* pool = FeiJiDataPool::instance)
            FeiJiUi::RebuildList(scroller.Get(), kBar, pool->rankDataModel.list, ifScroll);
    });
}
