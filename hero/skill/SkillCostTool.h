#pragma once
#include <cstdint>
#include <optional>

// The gold side of skill levels, shared by the skill rows, the specialisation row and the main
// role's screen. Prices come from exact (cost group, level) rows: a level the table lacks has no
// price, so it is never offered and no price is made up from another row.
class SkillCostTool {
public:
    // The undiscounted price of reaching level + 1 (a level below 0 asks for level 1).
    static std::optional<int64_t> NextPrice(int32_t costId, int32_t level);
    // A price after the talent discount, in 32-bit float and truncated, as the server reckons it.
    static int64_t Discounted(int64_t price);
    // Upgrade as far as gold and the hero's level allow: the discounted sum of the undiscounted
    // prices that still fit in the gold, level by level from `level` up to `heroLevel`.
    static int64_t MaxPrice(int32_t costId, int32_t level, int32_t heroLevel, int64_t gold);
    static int64_t Gold();
};
