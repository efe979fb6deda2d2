#pragma once
#include <memory>

#include "pvp/replay/BestOfThreeChain.h"

class WeiMianZhanBattleVo;

// The plane war's best-of-three replays: one fight's three battles in a row.
class ReplayChain : public BestOfThreeChain {
public:
    ReplayChain() : BestOfThreeChain("位面战") {}
    // Starts at battle 1 unless a viewer is already open.
    void ShowBattle(const std::shared_ptr<WeiMianZhanBattleVo>& record);
};
