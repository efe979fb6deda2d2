/*
 * Holds the shared hook slots and the lookups that fall back when a slot is empty: 0 for the two
 * player-data counts, the row's own description for a skill text.
 */
#include "hero/attr/HeroAttrHooks.h"

#include "core/DataPool.h"
#include "startup/config/StaticSkillPool.h"

HeroAttrHooks HeroAttrHooks::hooks;

int HeroAttrHooks::GuaJiLevel() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->hooks.guajiLevel ? pool->hooks.guajiLevel() : 0;
}

int HeroAttrHooks::ZhuanShen() {
    const DataPool* pool = DataPool::instance;
    return pool && pool->hooks.zhuanshen ? pool->hooks.zhuanshen() : 0;
}

std::string HeroAttrHooks::SkillDesc(const StaticSkillVo& skill, int lv, float addPercent) {
    if (hooks.skillDesc) return hooks.skillDesc(skill, lv, addPercent);
    return skill.desc;
}
