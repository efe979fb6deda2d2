/*
 * Each lookup tests the table pool and then the single table before asking for a row, so callers
 * must be ready for null at any time.
 */
#include "hero/skill/HeroSkillTables.h"

#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticShenQiTaskPool.h"
#include "startup/config/StaticTianFuPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"

namespace {
// Fetched again on each call, so a lookup made before the tables exist does not spoil later ones.
StaticDataPool* T() { return StaticDataPool::instance; }
} // namespace

const StaticHeroTianFuVo* HeroSkillTables::TianFuBySkill(int32_t skillId) {
    return T() && T()->staticTianFuPool ? T()->staticTianFuPool->GetStaticDataVoBySkillId(skillId) : nullptr;
}
const StaticJueXingVo* HeroSkillTables::JueXingSkill(int32_t skillId) {
    return T() && T()->staticJueXingPool ? T()->staticJueXingPool->ifJuXingSkill(skillId) : nullptr;
}
// The key is the hero's template id, not the index in the line-up.
const StaticZhuanSheng6Vo* HeroSkillTables::ZhuanSheng6(int32_t heroTemplateId) {
    return T() && T()->staticZhuanSheng6Pool ? T()->staticZhuanSheng6Pool->GetStaticDataVo(heroTemplateId) : nullptr;
}
const StaticShenQiTaskVo* HeroSkillTables::Task(int32_t taskId) {
    return T() && T()->staticShenQiTaskPool ? T()->staticShenQiTaskPool->GetStaticDataVo(taskId) : nullptr;
}
