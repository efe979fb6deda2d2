/*
 * Loads upgrade costs from table cells and finds one by group and level.
 */
#include "startup/config/StaticLaXiangCostPool.h"

#include "startup/config/TableLookup.h"

StaticLaXiangCostVo::StaticLaXiangCostVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
    gold = c.Int(2);
    jiban = c.Int(3);
}

// An id covers several levels, so neither part identifies a row alone.
const StaticLaXiangCostVo* StaticLaXiangCostPool::GetStaticDataVo(int32_t id, int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLaXiangCostVo& r) { return r.id == id && r.level == level; });
}
