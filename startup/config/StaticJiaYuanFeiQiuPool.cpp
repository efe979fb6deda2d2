/*
 * Loads the monument's levels from table cells and maps a level to its row, or a worker count back
 * to a level.
 */
#include "startup/config/StaticJiaYuanFeiQiuPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanFeiQiuVo::StaticJiaYuanFeiQiuVo(const TableCells& c) {
    level = c.Int(0);
    needExp = c.Long(1);
    needGold = c.Long(2);
    heroNum = c.Int(3);
    levelAdd = c.Float(4);
    jieAdd = c.Float(5);
    colorAdd = c.Float(6);
    hp = c.Long(7);
    reward = c.Text(8);
    icon = c.Text(9);
}

const StaticJiaYuanFeiQiuVo* StaticJiaYuanFeiQiuPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJiaYuanFeiQiuVo& r) { return r.level == level; });
}

// Compares for equality, so a count the table jumps over yields 50 even if a later level has more
// slots.
int32_t StaticJiaYuanFeiQiuPool::GetLevelByWorkNum(int32_t count) const {
    return TableLookup::FirstMatchOrValue(
        datapool, [&](const StaticJiaYuanFeiQiuVo& r) { return r.heroNum == count; },
        [](const StaticJiaYuanFeiQiuVo& r) { return r.level; }, 50);
}
