/*
 * Reads an item sold for real money from a row, passing over column 8, and finds it by id; qudaoId
 * stays text rather than a number.
 */
#include "startup/config/StaticChongZhiPool.h"

#include "startup/config/TableLookup.h"

StaticChongZhiVo::StaticChongZhiVo(const TableCells& c) {
    id = c.Int(0);
    rmb = c.Int(1);
    zuanshi = c.Int(2);
    zensong = c.Int(3);
    desc = c.Text(4);
    icon = c.Text(5);
    doubleTime = c.Int(6);
    xuejing = c.Int(7);
    qudaoId = c.Text(9);
}

const StaticChongZhiVo* StaticChongZhiPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticChongZhiVo& r) { return r.id == id; });
}
