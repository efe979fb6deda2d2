/*
 * Reads a floor's name, icon and two drop texts, leaving columns 3 to 11 unread, and finds a floor
 * by number.
 */
#include "startup/config/StaticChengChiPool.h"

#include "startup/config/TableLookup.h"

StaticChengChiVo::StaticChengChiVo(const TableCells& c) {
    floor = c.Int(0);
    name = c.Text(1);
    icon = c.Text(2);
    battleDrop = c.Text(12);
    zlDrop = c.Text(13);
}

const StaticChengChiVo* StaticChengChiPool::GetStaticDataVo(int32_t floor) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticChengChiVo& r) { return r.floor == floor; });
}
