/*
 * Declares a bet row with two reward texts, a type and three prices, and the pool that holds such
 * rows.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The bet on one stage of the camp war's finals.
struct StaticZhenYingZhanYaZhuVo {
    // Lookup key, compared for equality with the argument of GetStaticDataVo.
    int32_t rank = 0;
    std::string huiZhanReward;
    std::string jueZhanReward;
    int32_t yaZhuType = 0;
    int32_t price1 = 0, price2 = 0, price3 = 0;

    StaticZhenYingZhanYaZhuVo() = default;
    explicit StaticZhenYingZhanYaZhuVo(const TableCells& cells);
};

class StaticZhenYingZhanYaZhuPool : public StaticRowPool<StaticZhenYingZhanYaZhuVo> {
public:
    const StaticZhenYingZhanYaZhuVo* GetStaticDataVo(int32_t rank) const;
};
