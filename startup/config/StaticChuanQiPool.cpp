/*
 * Reads a stage from column 0 and columns 9 to 14, leaving 1 to 8 unread, and finds it by id.
 */
#include "startup/config/StaticChuanQiPool.h"

#include "startup/config/TableLookup.h"

StaticChuanQiVo::StaticChuanQiVo(const TableCells& c) {
    id = c.Int(0);
    levelName = c.Text(9);
    desc = c.Text(10);
    needTili = c.Int(11);
    canPk = c.IntIs1(12);
    dropDesc = c.Text(13);
    openLevel = c.Int(14);
}

const StaticChuanQiVo* StaticChuanQiPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticChuanQiVo& r) { return r.id == id; });
}
