/*
 * Fills a buff row from six cells in fixed order, so moving a table column means changing its
 * index here; lookup compares id.
 */
#include "startup/config/StaticYuanZhengBuffPool.h"

#include "startup/config/TableLookup.h"

StaticYuanZhengBuffVo::StaticYuanZhengBuffVo(const TableCells& c) {
    id = c.Int(0);
    type = c.Int(1);
    value = c.Int(2);
    round = c.Int(3);
    icon = c.Text(4);
    desc = c.Text(5);
}

const StaticYuanZhengBuffVo* StaticYuanZhengBuffPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticYuanZhengBuffVo& r) { return r.id == id; });
}
