#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/CallBack.h"

class BattleModel;

// The up to three replays of one best-of-three record in the full-screen viewer (panel 1003):
// each viewer's close opens the next battle present. Only the viewer's own close counts, never
// that of the round popup or of any other panel.
class BestOfThreeChain {
public:
    using Battles = std::array<std::shared_ptr<BattleModel>, 3>;

    // `mode` names the war in the log lines.
    explicit BestOfThreeChain(std::string mode) : mode_(std::move(mode)) {}
    BestOfThreeChain(const BestOfThreeChain&) = delete;
    BestOfThreeChain& operator=(const BestOfThreeChain&) = delete;

    // Opens the viewer on battle 1 with round 1, unless a viewer is already open or the record
    // has no first battle; true when a viewer opened.
    bool ShowBattle(const Battles& battles);
    // Every PnClose: a closed viewer opens the next battle present, rounds 2 and 3, on the next
    // frame, once the closed viewer and its battle are gone.
    void AddBattlePlayIndex(const EventParam& closed);
    // Ends the running chain: later closes open nothing.
    void Stop();

    // How many battles of the current record were chained after the first.
    int battlePlayIndex = 0;

private:
    bool Open(int round);

    std::string mode_;
    Battles battles_{};
    // What a delayed opening asks whether the chain still exists.
    std::shared_ptr<BestOfThreeChain*> alive_ = std::make_shared<BestOfThreeChain*>(this);
};
