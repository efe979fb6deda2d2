/*
 * Declares a reward row and the pool that searches such rows by id.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The newbie reward of one role level.
struct StaticXinShouJingYanVo {
    int32_t id = 0;
    // Plain data for callers; the lookup does not compare it.
    int32_t level = 0;
    std::string reward;

    StaticXinShouJingYanVo() = default;
    explicit StaticXinShouJingYanVo(const TableCells& cells);
};

class StaticXinShouJingYanPool : public StaticRowPool<StaticXinShouJingYanVo> {
public:
    const StaticXinShouJingYanVo* GetStaticDataVo(int32_t id) const;
};
