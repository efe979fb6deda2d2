/*
 * Declares the synthesis row and its pool, which looks rows up by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The costs and odds of hero synthesis.
struct StaticHeroHeChengVo {
    int32_t id = 0;
    int32_t boxId = 0;
    int32_t xuejingPrice = 0;
    int32_t jibanPrice = 0;
    int32_t exp = 0;
    // Filled from column 6, not 5, so field order does not give the column number from here on.
    int32_t boxRate = 0;
    int32_t sss = 0;

    StaticHeroHeChengVo() = default;
    explicit StaticHeroHeChengVo(const TableCells& cells);
};

class StaticHeroHeChengPool : public StaticRowPool<StaticHeroHeChengVo> {
public:
    const StaticHeroHeChengVo* GetStaticDataVo(int32_t id) const;
};
