/*
 * Reads sign-in rewards and finds one by week and day together, as a day number alone repeats from
 * week to week.
 */
#include "startup/config/StaticFeiJiQianDaoPool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiQianDaoVo::StaticFeiJiQianDaoVo(const TableCells& c) {
    week = c.Int(0);
    day = c.Int(1);
    reward = c.Text(2);
}

const StaticFeiJiQianDaoVo* StaticFeiJiQianDaoPool::GetStaticDataVo(int32_t week, int32_t day) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiQianDaoVo& r) { return r.week == week && r.day == day; });
}
