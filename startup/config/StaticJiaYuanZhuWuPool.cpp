/*
 * Loads the house levels from table cells. One lookup goes from level to row; two reverse lookups
 * go from a resident count or a field count back to a level.
 */
#include "startup/config/StaticJiaYuanZhuWuPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanZhuWuVo::StaticJiaYuanZhuWuVo(const TableCells& c) {
    level = c.Int(0);
    needExp = c.Long(1);
    needGold = c.Long(2);
    heroNum = c.Int(3);
    nongtianNum = c.Int(4);
    zhuwulevelAdd = c.Int(5);
    levelAdd = c.Float(6);
    jieAdd = c.Float(7);
    colorAdd = c.Float(8);
    icon = c.Text(9);
}

const StaticJiaYuanZhuWuVo* StaticJiaYuanZhuWuPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJiaYuanZhuWuVo& r) { return r.level == level; });
}

// Needs an exact count; a number between two levels' counts gives 50.
int32_t StaticJiaYuanZhuWuPool::GetLevelByWorkNum(int32_t workNum) const {
    return TableLookup::FirstMatchOrValue(
        datapool, [&](const StaticJiaYuanZhuWuVo& r) { return r.heroNum == workNum; },
        [](const StaticJiaYuanZhuWuVo& r) { return r.level; }, 50);
}

// Takes a count, not a field index: field index 2 opens once the count is 3, so pass 3 to learn
// its level.
int32_t StaticJiaYuanZhuWuPool::GetLevelByNongTianNum(int32_t n) const {
    return TableLookup::FirstMatchOrValue(
        datapool, [&](const StaticJiaYuanZhuWuVo& r) { return r.nongtianNum == n; },
        [](const StaticJiaYuanZhuWuVo& r) { return r.level; }, 50);
}
