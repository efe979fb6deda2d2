/*
 * Reads pickup rows of ten cells and finds them by id.
 */
#include "startup/config/StaticFeiJiItemPool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiItemVo::StaticFeiJiItemVo(const TableCells& c) {
    id = c.Int(0);
    name = c.Text(1);
    type = c.Int(2);
    param1 = c.Int(3);
    param2 = c.Int(4);
    param3 = c.Int(5);
    icon = c.Text(6);
    speed = c.Float(7);
    // GetItemArr of a run segment adds this to the distance of the pickup listed next.
    height = c.Int(8);
    param4 = c.Int(9);
}

const StaticFeiJiItemVo* StaticFeiJiItemPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiItemVo& r) { return r.id == id; });
}
