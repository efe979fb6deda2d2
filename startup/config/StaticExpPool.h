#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// Experience by level: what a role and a hero need, and what a consumed hero gives by colour.
struct StaticExpVo {
    int32_t level = 0;
    int32_t roleExp = 0;
    int32_t heroExp = 0;
    int32_t exp1 = 0, exp2 = 0, exp3 = 0, exp4 = 0, exp5 = 0, exp6 = 0, exp7 = 0;
    int32_t expMid = 0;

    StaticExpVo() = default;
    explicit StaticExpVo(const TableCells& cells);
};

class StaticExpPool : public StaticRowPool<StaticExpVo> {
public:
    const StaticExpVo* GetStaticDataVo(int32_t id) const;
};
