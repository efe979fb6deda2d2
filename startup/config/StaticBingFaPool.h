/*
 * Defines a book's row for one level and a pool that finds it.
 */
#pragma once
#include "startup/config/StaticAttributeListVo.h"
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A level of a retired tactics book.
struct StaticBingFaVo {
    int32_t id = 0;
    int32_t level = 0;
    // Already ends in "Lv." and the level number, added by the constructor.
    std::string name;
    std::string icon;
    StaticAttributeListVo attribute;
    int32_t upNeedNum = 0;
    int32_t upNeedGongXian = 0;
    int32_t upNeedGold = 0;
    int32_t maxLevel = 0;
    int32_t sellRmb = 0;
    int32_t sellGold = 0;

    StaticBingFaVo() = default;
    explicit StaticBingFaVo(const TableCells& cells);
};

class StaticBingFaPool : public StaticRowPool<StaticBingFaVo> {
public:
    // Both values must match; null when the book has no such level.
    const StaticBingFaVo* GetStaticDataVo(int32_t id, int32_t level) const;
};
