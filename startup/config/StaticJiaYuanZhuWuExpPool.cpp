/*
 * Loads experience rows from table cells and finds one by its two-part key.
 */
#include "startup/config/StaticJiaYuanZhuWuExpPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanZhuWuExpVo::StaticJiaYuanZhuWuExpVo(const TableCells& c) {
    level = c.Int(0);
    zhuansheng = c.Int(1);
    exp = c.Long(2);
}

// Both parts must match, as a level alone may fit several reincarnation counts.
const StaticJiaYuanZhuWuExpVo* StaticJiaYuanZhuWuExpPool::GetStaticDataVo(int32_t level, int32_t zhuansheng) const {
    return TableLookup::FirstMatch(
        datapool, [&](const StaticJiaYuanZhuWuExpVo& r) { return r.level == level && r.zhuansheng == zhuansheng; });
}
