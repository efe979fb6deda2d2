#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The experience an artifact needs at a level to reach the next.
struct StaticShenQiCostExpVo {
    int32_t level = 0;
    int32_t needExp = 0;

    StaticShenQiCostExpVo() = default;
    explicit StaticShenQiCostExpVo(const TableCells& cells);
};

class StaticShenQiCostExpPool : public StaticRowPool<StaticShenQiCostExpVo> {
public:
    const StaticShenQiCostExpVo* GetStaticDataVo(int32_t level) const;
};
