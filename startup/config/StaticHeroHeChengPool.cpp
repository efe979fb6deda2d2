/*
 * Reads the hero synthesis costs and finds a row by id.
 */
#include "startup/config/StaticHeroHeChengPool.h"

#include "startup/config/TableLookup.h"

StaticHeroHeChengVo::StaticHeroHeChengVo(const TableCells& c) {
    id = c.Int(0);
    boxId = c.Int(1);
    xuejingPrice = c.Int(2);
    jibanPrice = c.Int(3);
    exp = c.Int(4);
    // Column 5 is not read, so the numbering jumps from 4 to 6 here.
    boxRate = c.Int(6);
    sss = c.Int(7);
}

const StaticHeroHeChengVo* StaticHeroHeChengPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticHeroHeChengVo& r) { return r.id == id; });
}
