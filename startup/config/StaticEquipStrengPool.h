#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The price of one step: gold to strengthen to it, diamonds for the refining of that number.
struct StaticStrengPriceVo {
    int32_t level = 0;
    int32_t needGold = 0;
    int32_t xilianRmb = 0;

    StaticStrengPriceVo() = default;
    explicit StaticStrengPriceVo(const TableCells& cells);
};

class StaticEquipStrengPool : public StaticRowPool<StaticStrengPriceVo> {
public:
    // None marks the end of the price list.
    const StaticStrengPriceVo* GetStaticDataVo(int32_t level) const;
};
