/*
 * Stores a hero template id for a realm type and level; the lookup accepts a row when both values
 * match.
 */
#include "startup/config/StaticMiJingPool.h"

#include "startup/config/TableLookup.h"

StaticMiJingVo::StaticMiJingVo(const TableCells& c) {
    mijingType = c.Int(0);
    level = c.Int(1);
    heroTemplateId = c.Int(2);
}

const StaticMiJingVo* StaticMiJingPool::GetStaticDataVo(int32_t mijingType, int32_t level) const {
    return TableLookup::FirstMatch(datapool,
                                   [&](const StaticMiJingVo& r) { return r.mijingType == mijingType && r.level == level; });
}
