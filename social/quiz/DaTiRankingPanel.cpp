/*
 * Asks the server for the quiz leaderboard when the screen starts and rebuilds the list whenever a
 * rank response is announced. The rows come from the shared RankModel, not from the event's
 * parameter. The list stays hidden until the first response.
 */
#include "social/quiz/DaTiRankingPanel.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "shop/ranking/RankModel.h"
#include "shop/ranking/RankPacket.h"
#include "shop/ranking/RankingRowKind.h"
#include "ui/widgets/ScreenKit.h"
#include "social/quiz/DaTiRankingBar.h"
#include "ui/lists/EndlessScrollView.h"

void DaTiRankingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("rankingMe", rankingMe);
}

void DaTiRankingPanel::Start() {
    // Listening starts before the request is sent, so the response finds a listener.
    listeners_.Add(Opcodes::RESPONSE_RANK, RefCallback(this, &DaTiRankingPanel::ShowView));
    nowType = RankPacket::DATI;
    RankingRowKind::nowRankType = nowType;
    RankPacket ask(RankPacket::DATI, RankPacket::RANKTYPE_ALL);
    ScreenKit::Send(ask);
    if (EndlessScrollView* list = scroller.Get()) list->gameObject()->SetActive(false);
}

void DaTiRankingPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void DaTiRankingPanel::ShowView(const EventParam&) {
    Dispatch("ShowView", [&] {
        const RankModel* model = DataPool::instance ? DataPool::instance->rankModel.get() : nullptr;
        EndlessScrollView* list = scroller.Get();
        if (!model || !list) return;
        list->gameObject()->SetActive(true);
        // The old rows go first, otherwise a second response would add to them. Init follows once
        // all rows are in.
        list->Remove();
        for (const auto& row : model->ranks) list->AddChild(kBarPath, row);
        list->Init();
        // A null meRank leaves the player's own row as it was.
        if (DaTiRankingBar* me = rankingMe.Get()) me->Create(model->meRank);
    });
}
