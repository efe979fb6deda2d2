#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// The gold price of one level of a skill cost group.
struct StaticSkillCostVo {
    int32_t id = 0;
    int32_t level = 0;
    int32_t price = 0;

    StaticSkillCostVo() = default;
    explicit StaticSkillCostVo(const TableCells& cells);
};

class StaticSkillCostPool : public StaticRowPool<StaticSkillCostVo> {
public:
    // The group's level, or the table's last row when no row has it (none only for an empty table).
    const StaticSkillCostVo* GetStaticDataVo(int32_t id, int32_t level) const;
};
