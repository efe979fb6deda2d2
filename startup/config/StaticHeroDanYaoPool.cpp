/*
 * Reads pill limits and finds the row for a level at the player's reincarnation count, which is
 * fetched anew on each call.
 */
#include "startup/config/StaticHeroDanYaoPool.h"

#include "startup/config/ConfigGameState.h"
#include "startup/config/TableLookup.h"

StaticHeroDanYaoVo::StaticHeroDanYaoVo(const TableCells& c) {
    level = c.Int(0);
    liliang = c.Int(1);
    zhili = c.Int(2);
    mingjie = c.Int(3);
    tizi = c.Int(4);
    rengxing = c.Int(5);
    // Rows without this column keep count 0, and the exact match in GetStaticDataVo then hides
    // them at other counts.
    if (c.Has(6)) zhuanshen = c.Int(6);
}

const StaticHeroDanYaoVo* StaticHeroDanYaoPool::GetStaticDataVo(int32_t level) const {
    const int32_t zhuanshen = ConfigGameState::ZhuanShen();
    return TableLookup::FirstMatch(
        datapool, [&](const StaticHeroDanYaoVo& r) { return r.level == level && r.zhuanshen == zhuanshen; });
}
