/*
 * Reads one level of a book per row and finds it by id and level together.
 */
#include "startup/config/StaticBingFaPool.h"

#include "startup/config/TableLookup.h"

StaticBingFaVo::StaticBingFaVo(const TableCells& c) {
    id = c.Int(0);
    level = c.Int(1);
    // level must be read first: the text "Abc" at level 3 becomes "AbcLv.3".
    name = c.Text(2) + "Lv." + std::to_string(level);
    icon = c.Text(3);
    attribute = StaticAttributeListVo(c.At(4), 4);
    upNeedNum = c.Int(5);
    upNeedGongXian = c.Int(6);
    upNeedGold = c.Int(7);
    maxLevel = c.Int(8);
    sellRmb = c.Int(9);
    sellGold = c.Int(10);
}

const StaticBingFaVo* StaticBingFaPool::GetStaticDataVo(int32_t id, int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticBingFaVo& r) { return r.id == id && r.level == level; });
}
