/*
 * Reads rows of three numbers and finds the points needed by group and level.
 */
#include "startup/config/StaticTianFuLevelUpPool.h"

#include "startup/config/TableLookup.h"

StaticHeroTianFuLevelUpVo::StaticHeroTianFuLevelUpVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
    num = c.Int(2);
}

const StaticHeroTianFuLevelUpVo* StaticTianFuLevelUpPool::GetStaticDataVo(int32_t id, int32_t level) const {
    // Both numbers must match, since a group has one row for each of its levels.
    return TableLookup::FirstMatch(datapool,
                                   [&](const StaticHeroTianFuLevelUpVo& r) { return r.id == id && r.level == level; });
}
