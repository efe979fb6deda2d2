/*
 * Decodes a bet row of seven cells, two of them reward texts, and looks it up by rank.
 */
#include "startup/config/StaticZhenYingZhanYaZhuPool.h"

#include "startup/config/TableLookup.h"

StaticZhenYingZhanYaZhuVo::StaticZhenYingZhanYaZhuVo(const TableCells& c) {
    rank = c.Int(0);
    huiZhanReward = c.Text(1);
    jueZhanReward = c.Text(2);
    // Any integer is accepted; no range is checked here.
    yaZhuType = c.Int(3);
    price1 = c.Int(4);
    price2 = c.Int(5);
    price3 = c.Int(6);
}

const StaticZhenYingZhanYaZhuVo* StaticZhenYingZhanYaZhuPool::GetStaticDataVo(int32_t rank) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhenYingZhanYaZhuVo& r) { return r.rank == rank; });
}
