#pragma once
#include <vector>

#include "ui/panels/PANEL_ID.h"

class BattleModel;
// Complete where the record is made or read: a vector member may name a declared type.
struct BattleHero;

// What the damage statistics (2002) are opened with: the heroes of a battle, or, when `record`
// is set, that whole record with both sides (the plane war's round popup).
struct BossBattleDamageArgs {
    static constexpr PANEL_ID panel = PANEL_ID::BossBattleDamagePanel;
    std::vector<BattleHero> role{};
    const BattleModel* record = nullptr;
};
