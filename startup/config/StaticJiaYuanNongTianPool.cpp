/*
 * Loads field levels from table cells and answers both level to row and worker count to level.
 */
#include "startup/config/StaticJiaYuanNongTianPool.h"

#include "startup/config/TableLookup.h"

StaticJiaYuanNongTianVo::StaticJiaYuanNongTianVo(const TableCells& c) {
    level = c.Int(0);
    needExp = c.Long(1);
    needGold = c.Long(2);
    // Kept as raw text; whoever reads it has to split the entries.
    reward = c.Text(3);
    fleshGold = c.Int(4);
    fleshTime = c.Int(5);
    getExp = c.Int(6);
    levelAdd = c.Float(7);
    jieAdd = c.Float(8);
    colorAdd = c.Float(9);
    icon = c.Text(10);
    heroNum = c.Int(11);
}

const StaticJiaYuanNongTianVo* StaticJiaYuanNongTianPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJiaYuanNongTianVo& r) { return r.level == level; });
}

// When several levels share a count the earliest row wins, so the answer is the lowest such level
// only if rows are sorted by level.
int32_t StaticJiaYuanNongTianPool::GetLevelByWorkNum(int32_t count) const {
    return TableLookup::FirstMatchOrValue(
        datapool, [&](const StaticJiaYuanNongTianVo& r) { return r.heroNum == count; },
        [](const StaticJiaYuanNongTianVo& r) { return r.level; }, 50);
}
