#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>

// The experience table read a second time, for role and hero level-ups.
struct StaticLevelUpExpVo {
    int32_t level = 0;
    int32_t roleUpNeedExp = 0;
    int32_t heroUpNeedExp = 0;
    int32_t exp1 = 0, exp2 = 0, exp3 = 0, exp4 = 0, exp5 = 0, exp6 = 0, exp7 = 0;

    StaticLevelUpExpVo() = default;
    explicit StaticLevelUpExpVo(const TableCells& cells);
};

class StaticLevelUpPool : public StaticRowPool<StaticLevelUpExpVo> {
public:
    // The heroUpNeedExp of the level; the largest int when no row has it.
    int32_t GetStaticDataVo(int32_t level) const;
};
