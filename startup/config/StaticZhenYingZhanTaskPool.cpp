/*
 * Decodes an eight-cell task row and searches tasks by id or by opening day.
 */
#include "startup/config/StaticZhenYingZhanTaskPool.h"

#include "startup/config/TableLookup.h"

StaticZhenYingZhanTaskVo::StaticZhenYingZhanTaskVo(const TableCells& c) {
    id = c.Int(0);
    type = c.Int(1);
    // One bar cell fills two fields: 5|20 gives param1 5 and targetNum 20, and a cell without a
    // second part throws.
    c.IntPair(2, param1, targetNum);
    reward = c.Text(3);
    desc = c.Text(4);
    jifen = c.Int(5);
    icon = c.Text(6);
    openDay = c.Int(7);
}

const StaticZhenYingZhanTaskVo* StaticZhenYingZhanTaskPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhenYingZhanTaskVo& r) { return r.id == id; });
}

std::vector<const StaticZhenYingZhanTaskVo*> StaticZhenYingZhanTaskPool::GetStaticDataArrayByDay(int32_t day) const {
    // Matches the exact day, so tasks with a lower openDay are left out.
    return TableLookup::AllMatches(datapool, [&](const StaticZhenYingZhanTaskVo& r) { return r.openDay == day; });
}
