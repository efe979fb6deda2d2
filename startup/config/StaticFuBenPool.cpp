#include "startup/config/StaticFuBenPool.h"

#include "startup/config/TableLookup.h"

StaticFuBenVo::StaticFuBenVo(const TableCells& c) {
    fubenType = c.Int(0);
    level = c.Int(1);
    for (size_t slot = 0; slot < 6; ++slot) {
        std::string_view cell = c.At(2 + slot);
        if (cell == "0|0" || cell == "0|0|0") continue;
        CellParts p(cell, '|', 2 + slot);
        StaticEnemyConfigVo enemy;
        enemy.enemyHeroId = p.NextInt();
        enemy.enemyLevel = p.NextInt();
        enemy.pos = static_cast<int32_t>(slot);
        enemys.push_back(enemy);
    }
    mapName = c.Text(8);
    levelName = c.Text(9);
    levelDesc = c.Text(10);
    firstDrop = c.Text(11);
    saodangDrop = c.Text(12);
}

const StaticFuBenVo* StaticFuBenPool::GetStaticDataVo(int32_t type, int32_t level) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticFuBenVo& r) { return r.fubenType == type && r.level == level; });
}
