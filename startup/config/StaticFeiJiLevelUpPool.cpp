/*
 * Reads upgrade rows keyed by part id and level together, finds one of them, and sums the gold of
 * a part's rows.
 */
#include "startup/config/StaticFeiJiLevelUpPool.h"

#include "startup/config/TableLookup.h"

#include <algorithm>
#include <cstdint>

StaticFeiJiLevelUpVo::StaticFeiJiLevelUpVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
    gold = c.Int(2);
    att = c.Float(3);
    desc = c.Text(4);
}

const StaticFeiJiLevelUpVo* StaticFeiJiLevelUpPool::GetStaticDataVo(int32_t id, int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFeiJiLevelUpVo& r) { return r.id == id && r.level == level; });
}

// Rows need no order, as the whole pool is scanned. Gold of 100, 200 and 300 at levels 1, 2 and 3
// gives 300 for level 2; a part without rows gives 0.
int32_t StaticFeiJiLevelUpPool::GetTotalGold(int32_t id, int32_t level) const {
    int64_t total = 0;  // summed wide so that a long table cannot overflow
    for (const StaticFeiJiLevelUpVo& r : datapool)
        if (r.id == id && r.level <= level) total += r.gold;
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}
