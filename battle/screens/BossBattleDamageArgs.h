#pragma once
#include <vector>

#include "battle/record/BattleHero.h"
#include "ui/panels/PANEL_ID.h"

class BattleModel;

// What the damage statistics (2002) are opened with: the heroes of a battle, or, when `record`
// is set, that whole record with both sides (the plane war's round popup).
struct BossBattleDamageArgs {
    static constexpr PANEL_ID panel = PANEL_ID::BossBattleDamagePanel;
    std::vector<BattleHero> role{};
    const BattleModel* record = nullptr;
};
