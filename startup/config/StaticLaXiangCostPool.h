#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The cost of a wax figure's next level, by cost group and current level.
struct StaticLaXiangCostVo {
    int32_t id = 0;
    int32_t level = 0;
    int32_t gold = 0;
    int32_t jiban = 0;

    StaticLaXiangCostVo() = default;
    explicit StaticLaXiangCostVo(const TableCells& cells);
};

class StaticLaXiangCostPool : public StaticRowPool<StaticLaXiangCostVo> {
public:
    const StaticLaXiangCostVo* GetStaticDataVo(int32_t id, int32_t level) const;
};
