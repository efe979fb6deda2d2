/*
 * Declares a buff row of four integers and two texts, and the pool that returns a pointer to the
 * row for an id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// A buff an expedition can give.
struct StaticYuanZhengBuffVo {
    int32_t id = 0;
    int32_t type = 0;
    int32_t value = 0;
    int32_t round = 0;
    std::string icon;
    std::string desc;

    StaticYuanZhengBuffVo() = default;
    explicit StaticYuanZhengBuffVo(const TableCells& cells);
};

class StaticYuanZhengBuffPool : public StaticRowPool<StaticYuanZhengBuffVo> {
public:
    const StaticYuanZhengBuffVo* GetStaticDataVo(int32_t id) const;
};
