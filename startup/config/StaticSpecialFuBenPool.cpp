/*
 * Extends the base dungeon row with a hero list and finds rows by type and level.
 */
#include "startup/config/StaticSpecialFuBenPool.h"

#include "startup/config/TableLookup.h"

StaticSpecialFubenVo::StaticSpecialFubenVo(const TableCells& c) : StaticFuBenVo(c) {
    // The base constructor has already read its fields from this same row.
    heroIds = TableCells::IntListOf(c.At(13), '#', 13);
}

const StaticSpecialFubenVo* StaticSpecialFuBenPool::GetStaticDataVo(int32_t type, int32_t level) const {
    return TableLookup::FirstMatch(datapool,
                                   [&](const StaticSpecialFubenVo& r) { return r.fubenType == type && r.level == level; });
}
