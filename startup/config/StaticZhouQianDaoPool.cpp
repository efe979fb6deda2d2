/*
 * Reads a day number and its reward text from two cells and finds a row by exact day.
 */
#include "startup/config/StaticZhouQianDaoPool.h"

#include "startup/config/TableLookup.h"

StaticZhouQianDaoVo::StaticZhouQianDaoVo(const TableCells& c) {
    day = c.Int(0);
    reward = c.Text(1);
}

const StaticZhouQianDaoVo* StaticZhouQianDaoPool::GetStaticDataVo(int32_t day) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhouQianDaoVo& r) { return r.day == day; });
}
