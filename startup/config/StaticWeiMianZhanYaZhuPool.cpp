/*
 * Reads the rewards and prices of a bet from eight cells and finds a row by rank.
 */
#include "startup/config/StaticWeiMianZhanYaZhuPool.h"

#include "startup/config/TableLookup.h"

StaticWeiMianZhanYaZhuVo::StaticWeiMianZhanYaZhuVo(const TableCells& c) {
    rank = c.Int(0);
    huiZhanReward = c.Text(1);
    jueZhanReward = c.Text(2);
    yaZhuType = c.Int(3);
    price1 = c.Int(4);
    price2 = c.Int(5);
    price3 = c.Int(6);
    // Comes from the last cell, behind the prices, apart from the other two rewards.
    juezhanLoseReward = c.Text(7);
}

const StaticWeiMianZhanYaZhuVo* StaticWeiMianZhanYaZhuPool::GetStaticDataVo(int32_t rank) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticWeiMianZhanYaZhuVo& r) { return r.rank == rank; });
}
