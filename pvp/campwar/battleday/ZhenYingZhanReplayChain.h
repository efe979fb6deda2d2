#pragma once
#include "core/BusListeners.h"
#include "pvp/replay/BestOfThreeChain.h"

// The camp war's best-of-three replays: every match record (pd 1118) plays its battles one
// after another in the full-screen viewer, the next opening when the previous viewer closes.
// A screen that plays the records owns one: Listen() when it opens, Stop() when it closes (the
// destructor stops too), so the chain ends with its owner.
class ZhenYingZhanReplayChain {
public:
    ZhenYingZhanReplayChain() : chain_("阵营战") {}
    ZhenYingZhanReplayChain(const ZhenYingZhanReplayChain&) = delete;
    ZhenYingZhanReplayChain& operator=(const ZhenYingZhanReplayChain&) = delete;

    // From now on every pd 1118 starts a match and every closed viewer moves it on.
    void Listen();
    // Ends the running match and the listening.
    void Stop();

    // For an owner that listens itself: pd 1118, the model's record from round 1 unless a viewer
    // is open, then a fresh ask for the war data.
    void ShowBattle(const EventParam& = {});
    // For an owner that listens itself: every PnClose.
    void AddBattlePlayIndex(const EventParam& closed);

    int battlePlayIndex() const { return chain_.battlePlayIndex; }

private:
    BestOfThreeChain chain_;
    BusListeners listeners_;
};
