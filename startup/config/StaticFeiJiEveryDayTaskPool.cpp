/*
 * Reads aeroplane task rows of seven or eight cells and finds them by id.
 */
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"

#include "startup/config/TableLookup.h"

StaticFeiJiEveryDayTaskVo::StaticFeiJiEveryDayTaskVo(const TableCells& c) {
    id = c.Int(0);
    activeType = c.Int(1);
    targetNum = c.Int(2);
    reward = c.Text(3);
    desc = c.Text(4);
    jifen = c.Int(5);
    icon = c.Text(6);
    // The eighth cell is tested first so that shorter rows still load.
    if (c.Has(7)) jszReward = c.Text(7);
}

const StaticFeiJiEveryDayTaskVo* StaticFeiJiEveryDayTaskPool::GetStaticDataVo(int32_t id) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiEveryDayTaskVo& r) { return r.id == id; });
}
