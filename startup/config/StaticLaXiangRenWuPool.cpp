/*
 * Turns each table line into a task row, whose integers tiaojian and maxNum both come from column
 * 1, and serves rows by id.
 */
#include "startup/config/StaticLaXiangRenWuPool.h"

#include "startup/config/TableLookup.h"

StaticLaXiangRenWuVo::StaticLaXiangRenWuVo(const TableCells& c) {
    id = c.Int(0);
    c.IntPair(1, tiaojian, maxNum);
    drop = TableCells::TextListOf(c.At(2), '#', true);
    desc = c.Text(3);
    icon = c.Text(4);
}

const StaticLaXiangRenWuVo* StaticLaXiangRenWuPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLaXiangRenWuVo& r) { return r.id == id; });
}
