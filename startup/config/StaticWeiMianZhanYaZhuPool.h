/*
 * Declares a bet row and the pool that searches such rows by rank.
 */
#pragma once
#include "startup/config/StaticPoolBase.h"

#include <cstdint>
#include <string>

// The bet on one stage of the plane war's finals.
struct StaticWeiMianZhanYaZhuVo {
    int32_t rank = 0;
    // The reward fields keep the cell text unsplit.
    std::string huiZhanReward;
    std::string jueZhanReward;
    int32_t yaZhuType = 0;
    // Three separate prices, read from neighbouring cells in this order.
    int32_t price1 = 0, price2 = 0, price3 = 0;
    std::string juezhanLoseReward;

    StaticWeiMianZhanYaZhuVo() = default;
    explicit StaticWeiMianZhanYaZhuVo(const TableCells& cells);
};

class StaticWeiMianZhanYaZhuPool : public StaticRowPool<StaticWeiMianZhanYaZhuVo> {
public:
    const StaticWeiMianZhanYaZhuVo* GetStaticDataVo(int32_t rank) const;
};
