/*
 * Loads dungeon stages, turning six slot cells into a list of enemies, and finds one stage by type
 * and level or the stages of a type.
 */
#include "startup/config/StaticLaXiangFuBenPool.h"

#include "startup/config/TableLookup.h"

StaticLaXiangFubenVo::StaticLaXiangFubenVo(const TableCells& c) {
    fubenType = c.Int(0);
    level = c.Int(1);
    // Six slots; a slot's position is its column less 4, so the slots sit at -2 to 3.
    enemys.reserve(6);
    for (size_t col = 2; col <= 7; ++col) {
        std::string_view slot = c.At(col);
        // Either text marks an empty slot. Skipping it does not shift the others, as the position
        // comes from the column: enemies in columns 2 and 5 alone give two entries at -2 and 1.
        if (slot == "0|0" || slot == "0|0|0") continue;
        CellParts p(slot, '|', col);
        StaticEnemyConfigVo enemy;
        enemy.enemyHeroId = p.NextInt();
        enemy.enemyLevel = p.NextInt();
        enemy.pos = int32_t(col) - 4;
        enemys.push_back(enemy);
    }
    mapName = c.Text(8);
    levelName = c.Text(9);
    levelDesc = c.Text(10);
    firstDrop = c.Text(11);
    saodangDrop = c.Text(12);
}

const StaticLaXiangFubenVo* StaticLaXiangFuBenPool::GetStaticDataVo(int32_t type, int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticLaXiangFubenVo& r) { return r.fubenType == type && r.level == level; });
}

std::vector<const StaticLaXiangFubenVo*> StaticLaXiangFuBenPool::GetStaticDataArr(int32_t type) const {
    return TableLookup::AllMatches(datapool, [&](const StaticLaXiangFubenVo& r) { return r.fubenType == type; });
}
