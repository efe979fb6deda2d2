/*
 * Declares a purchase row and a pool that can be searched by level or by buyTimes.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// The price of one purchase of talent points.
struct StaticHeroTianFuDianVo {
    int32_t level = 0;
    int32_t maxNum = 0;
    int32_t buyTimes = 0;
    int32_t gold = 0;

    StaticHeroTianFuDianVo() = default;
    explicit StaticHeroTianFuDianVo(const TableCells& cells);
};

class StaticTianFuDianPool : public StaticRowPool<StaticHeroTianFuDianVo> {
public:
    // Both lookups take a plain int32_t, so the compiler cannot catch a level passed as a count.
    const StaticHeroTianFuDianVo* GetStaticDataVo(int32_t level) const;
    const StaticHeroTianFuDianVo* getStaticDataPriceVo(int32_t buyTimes) const;
};
