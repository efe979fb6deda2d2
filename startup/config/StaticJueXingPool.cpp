/*
 * Loads awakening rows from table cells and finds one from either end, by hero or by skill.
 */
#include "startup/config/StaticJueXingPool.h"

#include "startup/config/TableLookup.h"

StaticJueXingVo::StaticJueXingVo(const TableCells& c) {
    heroId = c.Int(0);
    param = c.Text(1);
    taskId = c.Int(2);
    skinId = c.Int(3);
    addPercent = c.Int(4);
    name = c.Text(5);
    desc = c.Text(6);
    icon = c.Text(7);
    skillId = c.Int(8);
    skillType = c.Int(9);
}

const StaticJueXingVo* StaticJueXingPool::GetStaticDataVo(int32_t templateId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJueXingVo& r) { return r.heroId == templateId; });
}

// Pass a real skill id: 0 would match a row whose skillId is 0, and the result would then say
// nothing about a skill.
const StaticJueXingVo* StaticJueXingPool::ifJuXingSkill(int32_t skillId) const {
    return TableLookup::FirstMatch(datapool, [&](const StaticJueXingVo& r) { return r.skillId == skillId; });
}
