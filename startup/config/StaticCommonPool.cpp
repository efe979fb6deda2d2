/*
 * Reads a general setting as an id, four numbers and a text, and returns the first row with the
 * asked id.
 */
#include "startup/config/StaticCommonPool.h"

#include "startup/config/TableLookup.h"

StaticCommonVo::StaticCommonVo(const TableCells& c) {
    id = c.Int(0);
    param1 = c.Int(1);
    param2 = c.Int(2);
    param3 = c.Int(3);
    param4 = c.Int(4);
    desc = c.Text(5);
}

const StaticCommonVo* StaticCommonPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticCommonVo& r) { return r.id == id; });
}
