/*
 * Declares a city record and the pool that searches such records by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A city of the world map; no file fills its pool.
struct StaticTianXiaVo {
    int32_t id = 0;
    std::string cityName;
    int32_t x = 0;
    int32_t y = 0;
    int32_t zlAdd = 0;
    int32_t level = 0;
    int32_t zdlLimit = 0;
    std::string battleDrop;
    // Holds the whole cell, including the part that is also stored as zlYingBi.
    std::string zlDrop;
    // A number copy of the third part of zlDrop; changing one does not update the other.
    int32_t zlYingBi = 0;

    StaticTianXiaVo() = default;
    explicit StaticTianXiaVo(const TableCells& cells);
};

class StaticTianXiaPool : public StaticRowPool<StaticTianXiaVo> {
public:
    const StaticTianXiaVo* GetStaticDataVo(int32_t id) const;
};
