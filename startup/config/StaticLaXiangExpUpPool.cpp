/*
 * Loads museum levels from three-column rows and finds the row whose nowLevel equals the level
 * asked for.
 */
#include "startup/config/StaticLaXiangExpUpPool.h"

#include "startup/config/TableLookup.h"

StaticLaXiangExpUpVo::StaticLaXiangExpUpVo(const TableCells& c) {
    nowLevel = c.Int(0);
    needExp = c.Int(1);
    AttributeUp = c.Text(2);
}

const StaticLaXiangExpUpVo* StaticLaXiangExpUpPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLaXiangExpUpVo& r) { return r.nowLevel == level; });
}
