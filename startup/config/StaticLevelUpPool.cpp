/*
 * Reads level-up costs and seven further experience values per level; the lookup returns a number,
 * not a row.
 */
#include "startup/config/StaticLevelUpPool.h"

#include "startup/config/TableLookup.h"

#include <limits>

StaticLevelUpExpVo::StaticLevelUpExpVo(const TableCells& c) {
    level = c.Int(0);
    roleUpNeedExp = c.Int(1);
    heroUpNeedExp = c.Int(2);
    // Column 3 is not read, so exp1 to exp7 come from columns 4 to 10.
    exp1 = c.Int(4);
    exp2 = c.Int(5);
    exp3 = c.Int(6);
    exp4 = c.Int(7);
    exp5 = c.Int(8);
    exp6 = c.Int(9);
    exp7 = c.Int(10);
}

int32_t StaticLevelUpPool::GetStaticDataVo(int32_t lv) const {
    return TableLookup::FirstMatchOrValue(
        datapool, [&](const StaticLevelUpExpVo& r) { return r.level == lv; },
        [](const StaticLevelUpExpVo& r) { return r.heroUpNeedExp; }, std::numeric_limits<int32_t>::max());
}
