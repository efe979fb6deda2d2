/*
 * Builds an event row from seven cells and looks it up by id.
 */
#include "startup/config/StaticYuanZhengEventPool.h"

#include "startup/config/TableLookup.h"

StaticYuanZhengEventVo::StaticYuanZhengEventVo(const TableCells& c) {
    id = c.Int(0);
    type = c.Int(1);
    rate = c.Int(2);
    // The parameter and reward stay raw text, so a malformed value in them raises no error here.
    param = c.Text(3);
    reward = c.Text(4);
    icon = c.Text(5);
    desc = c.Text(6);
}

const StaticYuanZhengEventVo* StaticYuanZhengEventPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticYuanZhengEventVo& r) { return r.id == id; });
}
