/*
 * Declares the pair of win count and points, and a pool whose lookup takes the win count as its
 * key.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// Battlefield points at a number of wins.
struct StaticZhanChangJiFenVo {
    int32_t win = 0;
    int32_t jifen = 0;

    StaticZhanChangJiFenVo() = default;
    explicit StaticZhanChangJiFenVo(const TableCells& cells);
};

class StaticZhanChangJiFenPool : public StaticRowPool<StaticZhanChangJiFenVo> {
public:
    const StaticZhanChangJiFenVo* GetStaticDataVo(int32_t win) const;
};
