/*
 * Reads one camp row from five cells, the last holding its lines, and finds it by id.
 */
#include "startup/config/StaticZhenYingListPool.h"

#include "startup/config/TableLookup.h"

StaticZhenYingListVo::StaticZhenYingListVo(const TableCells& c) {
    id = c.Int(0);
    name = c.Text(1);
    heroid = c.Int(2);
    icon = c.Text(3);
    // Empty pieces are kept: a||b gives three talks, the middle one empty.
    talks = TableCells::TextListOf(c.At(4), '|', false);
}

const StaticZhenYingListVo* StaticZhenYingListPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticZhenYingListVo& r) { return r.id == id; });
}
