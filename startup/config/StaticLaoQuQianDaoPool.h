/*
 * Pairs a day with its reward text, read from columns 0 and 1, in a pool that gains one row per
 * accepted data line.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The reward of one day of the legacy-zone sign-in.
struct StaticLaoQuQianDaoVo {
    int32_t day = 0;
    std::string reward;

    StaticLaoQuQianDaoVo() = default;
    explicit StaticLaoQuQianDaoVo(const TableCells& c) : day(c.Int(0)), reward(c.Text(1)) {}
};

class StaticLaoQuQianDaoPool : public StaticRowPool<StaticLaoQuQianDaoVo> {
public:
    const StaticLaoQuQianDaoVo* GetStaticDataVo(int32_t day) const;
};
