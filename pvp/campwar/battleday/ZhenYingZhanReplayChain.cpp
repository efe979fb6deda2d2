/*
 * Connects the bus to a best-of-three chain: a match record starts it and a closing panel is
 * passed on to advance it. Listen and Stop bracket the automatic use, while an owner with its own
 * listeners calls the two handlers directly.
 */
#include "pvp/campwar/battleday/ZhenYingZhanReplayChain.h"

#include "core/GameEventTypeDefine.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/campwar/model/ZhenYingBiWuPacket.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"

void ZhenYingZhanReplayChain::Listen() {
    // Cleared first so that a second Listen does not register the handlers twice, which would
    // report one closed viewer two times.
    listeners_.RemoveAll();
    listeners_.Add(ZhenYingModel::kPdBattle, CallBackFunctionWithObject(this, &ZhenYingZhanReplayChain::ShowBattle));
    listeners_.Add(GameEventTypeDefine::PnClose, CallBackFunctionWithObject(this, &ZhenYingZhanReplayChain::AddBattlePlayIndex));
}

void ZhenYingZhanReplayChain::Stop() {
    listeners_.RemoveAll();
    chain_.Stop();
}

void ZhenYingZhanReplayChain::ShowBattle(const EventParam&) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    const ZhenYingBattle* b = m ? m->zhenYingBattle.get() : nullptr;
    // Fresh war data is requested only when the chain accepted the match; a refused or absent
    // record sends nothing.
    if (!b || !chain_.ShowBattle({b->battle1, b->battle2, b->battle3})) return;
    ZhenYingBiWuPacket data(ZhenYingBiWuPacket::GETZHENYINGDATA);
    ScreenKit::Send(data);
}

void ZhenYingZhanReplayChain::AddBattlePlayIndex(const EventParam& closed) { chain_.AddBattlePlayIndex(closed); }
