/*
 * Reads a buff from columns 0 to 3 and 6, skipping 4 and 5, and finds it by id.
 */
#include "startup/config/StaticBuffPool.h"

#include "startup/config/TableLookup.h"

StaticBuffVo::StaticBuffVo(const TableCells& c) {
    id = c.Int(0);
    name = c.Text(1);
    buffType = c.Int(2);
    icon = c.Text(3);
    canDuiDie = c.IntIs1(6);
}

const StaticBuffVo* StaticBuffPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticBuffVo& r) { return r.id == id; });
}
