/*
 * Builds task records, unpacking one cell into three numbers, and finds them by templeteId.
 */
#include "startup/config/StaticTaskPool.h"

#include "startup/config/TableLookup.h"

StaticTaskVo::StaticTaskVo(const TableCells& c) {
    templeteId = c.Int(0);
    taskName = c.Text(1);
    taskDesc = c.Text(2);
    targetX = c.Int(3);
    // Each NextInt moves on to the next part, so these reads must keep the order type, target,
    // count.
    CellParts p = c.Bar(4);
    taskType = p.NextInt();
    targetId = p.NextInt();
    needTimes = p.NextInt();
    reward = c.Text(5);
    dialog = c.Text(7);
}

const StaticTaskVo* StaticTaskPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticTaskVo& r) { return r.templeteId == id; });
}
