/*
 * Defines a floor's row and a pool that finds it by floor number.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A floor of a retired city challenge.
struct StaticChengChiVo {
    // Lookup key, matched exactly rather than as the highest floor reached.
    int32_t floor = 0;
    std::string name;
    std::string icon;
    std::string battleDrop;
    std::string zlDrop;

    StaticChengChiVo() = default;
    explicit StaticChengChiVo(const TableCells& cells);
};

class StaticChengChiPool : public StaticRowPool<StaticChengChiVo> {
public:
    const StaticChengChiVo* GetStaticDataVo(int32_t floor) const;
};
