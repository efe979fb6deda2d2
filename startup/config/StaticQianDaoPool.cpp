/*
 * Reads a month with its daily rewards and finds a row by month.
 */
#include "startup/config/StaticQianDaoPool.h"

#include "startup/config/TableLookup.h"

StaticQianDaoVo::StaticQianDaoVo(const TableCells& c) {
    month = c.Int(0);
    // A line of 31 cells gives days 1 to 30, with an entry even for an empty cell.
    for (size_t col = 1; col < c.Count(); ++col) rewards.emplace_back(int32_t(col), c.Text(col));
}

const StaticQianDaoVo* StaticQianDaoPool::GetStaticDataVo(int32_t m) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticQianDaoVo& r) { return r.month == m; });
}
