/*
 * Declares a task row and a pool with two lookups, one for a single id and one for a whole day.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>
#include <vector>

// One task of the camp war, offered on one day of it.
struct StaticZhenYingZhanTaskVo {
    int32_t id = 0;
    int32_t type = 0;
    int32_t param1 = 0;
    // Second part of the cell that also holds param1.
    int32_t targetNum = 0;
    std::string reward;
    std::string desc;
    int32_t jifen = 0;
    std::string icon;
    int32_t openDay = 0;

    StaticZhenYingZhanTaskVo() = default;
    explicit StaticZhenYingZhanTaskVo(const TableCells& cells);
};

class StaticZhenYingZhanTaskPool : public StaticRowPool<StaticZhenYingZhanTaskVo> {
public:
    const StaticZhenYingZhanTaskVo* GetStaticDataVo(int32_t id) const;
    // The vector belongs to the caller, but its plain pointers own no rows.
    std::vector<const StaticZhenYingZhanTaskVo*> GetStaticDataArrayByDay(int32_t day) const;
};
