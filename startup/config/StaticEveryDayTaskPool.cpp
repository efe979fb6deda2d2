/*
 * Builds a daily task from six cells, one of which supplies three fields, and finds tasks by
 * templeteId.
 */
#include "startup/config/StaticEveryDayTaskPool.h"

#include "startup/config/TableLookup.h"

StaticEveryDayTaskVo::StaticEveryDayTaskVo(const TableCells& c) {
    templeteId = c.Int(0);
    taskName = c.Text(1);
    systemId = c.Int(2);
    {
        // The parts are consumed in order, so these three reads must stay in the sequence type,
        // target, count.
        CellParts p = c.Bar(3);
        taskType = p.NextInt();
        targetId = p.NextInt();
        needTimes = p.NextInt();
    }
    reward = c.Text(4);
    icon = c.Text(5);
}

const StaticEveryDayTaskVo* StaticEveryDayTaskPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticEveryDayTaskVo& r) { return r.templeteId == id; });
}
