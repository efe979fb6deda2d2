/*
 * Declares an event row of three integers and four texts, with a pool searched by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// One event of the expedition maze.
struct StaticYuanZhengEventVo {
    int32_t id = 0;
    int32_t type = 0;
    int32_t rate = 0;
    // Text cells are copied into the row, so they outlive the line they were read from.
    std::string param;
    std::string reward;
    std::string icon;
    std::string desc;

    StaticYuanZhengEventVo() = default;
    explicit StaticYuanZhengEventVo(const TableCells& cells);
};

class StaticYuanZhengEventPool : public StaticRowPool<StaticYuanZhengEventVo> {
public:
    const StaticYuanZhengEventVo* GetStaticDataVo(int32_t id) const;
};
