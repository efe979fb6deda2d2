/*
 * Builds exchange offers from table cells and finds one by id.
 */
#include "startup/config/StaticJiZiDuiHuanPool.h"

#include "startup/config/TableLookup.h"

StaticJiZiDuiHuanVo::StaticJiZiDuiHuanVo(const TableCells& c) {
    id = c.Int(0);
    // Each pair shares one cell, so four pairs use columns 1 to 4 and the reward follows at 5.
    c.IntPair(1, daId, daNum);
    c.IntPair(2, touId, touNum);
    c.IntPair(3, zhenId, zhenNum);
    c.IntPair(4, shuaiId, shuaiNum);
    reward = c.Text(5);
    limitTime = c.Int(6);
}

const StaticJiZiDuiHuanVo* StaticJiZiDuiHuanPool::GetStaticDataVo(int32_t key) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJiZiDuiHuanVo& r) { return r.id == key; });
}
