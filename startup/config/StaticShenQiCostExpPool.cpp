/*
 * Reads level and needExp from columns 0 and 1; the lookup compares for the exact level, without
 * falling back to a neighbour.
 */
#include "startup/config/StaticShenQiCostExpPool.h"

#include "startup/config/TableLookup.h"

StaticShenQiCostExpVo::StaticShenQiCostExpVo(const TableCells& c) {
    level = c.Int(0);
    needExp = c.Int(1);
}

const StaticShenQiCostExpVo* StaticShenQiCostExpPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticShenQiCostExpVo& r) { return r.level == level; });
}
