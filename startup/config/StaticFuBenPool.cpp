/*
 * Reads daily dungeon rows with up to six enemies each, and finds one by dungeon type and level
 * together.
 */
#include "startup/config/StaticFuBenPool.h"

#include "startup/config/EnemySlot.h"
#include "startup/config/TableLookup.h"

// Empty slots are dropped, so an index in enemys is not a position: with only columns 2 and 5
// filled, the two entries have positions -2 and 1.
StaticFuBenVo::StaticFuBenVo(const TableCells& c) {
    fubenType = c.Int(0);
    level = c.Int(1);
    // Positions as in the other dungeon tables of this layout: the column less 4.
    for (size_t col = 2; col <= 7; ++col)
        if (auto enemy = EnemySlotOf(c.At(col), col, static_cast<int32_t>(col) - 4)) enemys.push_back(*enemy);
    mapName = c.Text(8);
    levelName = c.Text(9);
    levelDesc = c.Text(10);
    firstDrop = c.Text(11);
    saodangDrop = c.Text(12);
}

const StaticFuBenVo* StaticFuBenPool::GetStaticDataVo(int32_t type, int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFuBenVo& r) { return r.fubenType == type && r.level == level; });
}
