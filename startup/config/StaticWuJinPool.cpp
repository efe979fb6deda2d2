/*
 * Builds floor records with their enemies and finds them by level.
 */
#include "startup/config/StaticWuJinPool.h"

#include "startup/config/EnemySlot.h"
#include "startup/config/TableLookup.h"

// A cell for which EnemySlotOf returns nothing adds no enemy, so an index in enemys is not a
// position. Column 1 passes 1 - 4 = -3 as its position.
StaticWuJinVo::StaticWuJinVo(const TableCells& c) {
    level = c.Int(0);
    // Columns 1 to 6 are positions -3 to 2.
    for (size_t col = 1; col <= 6; ++col)
        if (auto enemy = EnemySlotOf(c.At(col), col, static_cast<int32_t>(col) - 4)) enemys.push_back(*enemy);
    mapName = c.Text(7);
    levelName = c.Text(8);
    levelDesc = c.Text(9);
    firstDrop = c.Text(10);
    saodangDrop = c.Text(11);
}

const StaticWuJinVo* StaticWuJinPool::GetStaticDataVo(int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticWuJinVo& r) { return r.level == level; });
}
