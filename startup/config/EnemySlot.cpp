/*
 * Turns one table cell into an enemy: "101|5" at position 2 gives hero 101, level 5, pos 2.
 */
#include "startup/config/EnemySlot.h"

#include "startup/config/TableCells.h"

std::optional<StaticEnemyConfigVo> EnemySlotOf(std::string_view cell, size_t column, int32_t pos) {
    if (cell == "0|0" || cell == "0|0|0") return std::nullopt;
    CellParts p(cell, '|', column);
    StaticEnemyConfigVo enemy;
    enemy.enemyHeroId = p.NextInt();
    enemy.enemyLevel = p.NextInt();
    enemy.pos = pos;
    return enemy;
}
