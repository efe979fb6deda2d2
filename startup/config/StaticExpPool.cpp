/*
 * Reads experience rows by column and finds them by exact level, without falling back to a nearby
 * one.
 */
#include "startup/config/StaticExpPool.h"

#include "startup/config/TableLookup.h"

StaticExpVo::StaticExpVo(const TableCells& c) {
    level = c.Int(0);
    roleExp = c.Int(1);
    heroExp = c.Int(2);
    // Column 3 is skipped, so exp1 is in column 4 and exp7 in column 10.
    exp1 = c.Int(4);
    exp2 = c.Int(5);
    exp3 = c.Int(6);
    exp4 = c.Int(7);
    exp5 = c.Int(8);
    exp6 = c.Int(9);
    exp7 = c.Int(10);
    expMid = c.Int(11);
}

const StaticExpVo* StaticExpPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticExpVo& r) { return r.level == id; });
}
