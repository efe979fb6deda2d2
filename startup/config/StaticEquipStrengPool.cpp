/*
 * Reads price rows whose third cell may be missing, which leaves xilianRmb at 0, and finds them by
 * exact level.
 */
#include "startup/config/StaticEquipStrengPool.h"

#include "startup/config/TableLookup.h"

StaticStrengPriceVo::StaticStrengPriceVo(const TableCells& c) {
    level = c.Int(0);
    needGold = c.Int(1);
    if (c.Has(2)) xilianRmb = c.Int(2);
}

const StaticStrengPriceVo* StaticEquipStrengPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticStrengPriceVo& r) { return r.level == level; });
}
