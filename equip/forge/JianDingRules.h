#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct StaticEquipVo;

// The numbers of appraisal that the client computes itself: its price, whether the player can
// pay it, and which set pieces a position can yield at the main role's level.
class JianDingRules {
public:
    // The base cost of the role's level; 0 (logged once per level) without a row.
    static int BaseCost();
    // The shown price: base cost x (100 - talent percent) / 100, truncated. Affordability is
    // tested against this same number, so a player holding the shown price may appraise.
    static int ShownPrice();
    static bool CanAfford();
    // The main role's level window [lo, hi]; (1, 1) without a main role.
    static std::pair<int, int> LevelWindow();
    static std::pair<int, int> LevelWindow(int level);
    // The set rows of a wear position within the level window, in table order, leaving out the
    // campaign's special drops (matched on the id field of their reward strings).
    static std::vector<const StaticEquipVo*> AppraisableSetRows(int position);
    // One line per row: name "(" position name ")" and a line break.
    static std::string SetLines(int position);
};
