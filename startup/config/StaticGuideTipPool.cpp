/*
 * Reads button tips, of which the first three columns are read unconditionally, and finds one by
 * id.
 */
#include "startup/config/StaticGuideTipPool.h"

#include "startup/config/TableLookup.h"

StaticGuideTipVo::StaticGuideTipVo(const TableCells& c) {
    id = c.Int(0);
    desc = c.Text(1);
    level = c.Int(2);
    if (c.Has(3)) repeatLevel = c.Int(3);
    if (c.Has(4)) repeatDesc = c.Text(4);
    // When Has is false the default stays, here -1 and not 0.
    if (c.Has(5)) flyId = c.Int(5);
    if (c.Has(6)) flyIcon = c.Text(6);
    if (c.Has(7)) flyDesc = c.Text(7);
    if (c.Has(8)) audio = c.Text(8);
    if (c.Has(9)) audio2 = c.Text(9);
}

const StaticGuideTipVo* StaticGuideTipPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticGuideTipVo& r) { return r.id == id; });
}
