/*
 * Reads task conditions and finds them by id.
 */
#include "startup/config/StaticShenQiTaskPool.h"

#include "startup/config/TableLookup.h"

StaticShenQiTaskVo::StaticShenQiTaskVo(const TableCells& c) {
    id = c.Int(0);
    type = c.Int(1);
    CellParts p = c.Bar(2);
    // Next moves past the first part, so "5|20" gives a target of 20. Column 3 is not read.
    p.Next();  // the kind's parameter, not needed here
    target = p.NextInt();
    desc = c.Text(4);
    icon = c.Text(5);
}

const StaticShenQiTaskVo* StaticShenQiTaskPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticShenQiTaskVo& r) { return r.id == id; });
}
