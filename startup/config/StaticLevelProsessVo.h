#pragma once
#include "startup/config/TableCells.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One monster of a level's course: when it enters, where, and what it may drop.
struct StaticLevelMonsterVo {
    int32_t flashTime = 0;
    int32_t monsterId = 0;
    int32_t px = 0;
    int32_t py = 0;
    std::optional<std::string> reward;  // "type|id|num"; none when the monster drops nothing
    int32_t rate = 100;

    StaticLevelMonsterVo() = default;
    // entry: one "|"-split monster entry; column names the cell in errors.
    StaticLevelMonsterVo(std::string_view entry, size_t column);
};

// A level's course: its bounds, its boss and its monsters. No table holds these rows.
struct StaticLevelProsessVo {
    int32_t plx = 0;
    int32_t prx = 0;
    int32_t bossId = 0;
    std::vector<StaticLevelMonsterVo> monsters;

    StaticLevelProsessVo() = default;
    explicit StaticLevelProsessVo(const TableCells& cells);
};
