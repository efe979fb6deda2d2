/*
 * Loads the pet's levels from table cells and looks them up by level or, in reverse, by slot
 * count.
 */
#include "startup/config/StaticJiaYuanChongWuPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanChongWuVo::StaticJiaYuanChongWuVo(const TableCells& c) {
    level = c.Int(0);
    needExp = c.Long(1);
    needGold = c.Long(2);
    feedNeedGold = c.Long(3);
    feedNeedExp = c.Long(4);
    feedTime = c.Long(5);
    levelAdd = c.Float(6);
    jieAdd = c.Float(7);
    colorAdd = c.Float(8);
    icon = c.Int(9);
    wanderReward = c.Text(10);
    // Columns 11 and 12 are not read, so the numbering jumps here.
    heroNum = c.Int(13);
    farmNum = c.Int(14);
    farmUpPercent = c.Int(15);
    renamePrice = c.Int(16);
}

const StaticJiaYuanChongWuVo* StaticJiaYuanChongWuPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJiaYuanChongWuVo& r) { return r.level == level; });
}

// The count must be equal: if levels 1, 2 and 3 have 1, 1 and 3 slots, asking for 1 gives level 1
// and asking for 2 gives 50.
int32_t StaticJiaYuanChongWuPool::GetLevelByWorkNum(int32_t workNum) const {
    return TableLookup::FirstMatchOrValue(
        datapool, [&](const StaticJiaYuanChongWuVo& r) { return r.heroNum == workNum; },
        [](const StaticJiaYuanChongWuVo& r) { return r.level; }, 50);
}
