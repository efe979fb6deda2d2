/*
 * Reads unlock rules and finds them by panel or by level.
 */
#include "startup/config/StaticSystemOpenPool.h"

#include "startup/config/TableLookup.h"

StaticSystemOpenVo::StaticSystemOpenVo(const TableCells& c) {
    panelId = c.Int(0);
    zhuansheng = c.Int(1);
    openLevel = c.Int(2);
    desc = c.Text(3);
}

const StaticSystemOpenVo* StaticSystemOpenPool::GetStaticDataVo(int32_t panelId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticSystemOpenVo& r) { return r.panelId == panelId; });
}

const StaticSystemOpenVo* StaticSystemOpenPool::GetStaticDataVoByLevel(int32_t level) const {
    // Row order decides: with levels 10, 20 and 30 in that order, 15 gives the row of 20, but an
    // earlier row of 30 would win.
    return TableLookup::FirstMatch(datapool, [&](const StaticSystemOpenVo& r) { return r.openLevel >= level; });
}
