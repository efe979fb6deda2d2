/*
 * Answers row lookups for the hero screens by passing each one to the matching pool of the shared
 * table set. Every lookup first tests the set and its pool, so a table that isn't loaded gives
 * null or false. The returned pointers refer to rows the callers don't own.
 */
#include "hero/attr/HeroTables.h"

#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticShenQiPool.h"
#include "startup/config/StaticSkillCostPool.h"
#include "startup/config/StaticSkillPool.h"
#include "startup/config/StaticZhuanSheng6Pool.h"

namespace {
// Reads the instance afresh on each call, so lookups made before the tables exist don't fix a null
// for later ones.
const StaticDataPool* T() { return StaticDataPool::instance; }
} // namespace

const StaticHeroVo* HeroTables::Hero(int32_t templateId) {
    return T() && T()->staticHeroPool ? T()->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

const StaticSkillVo* HeroTables::Skill(int32_t skillId) {
    return T() && T()->staticSkillPool ? T()->staticSkillPool->GetStaticDataVo(skillId) : nullptr;
}

const StaticJueXingVo* HeroTables::JueXing(int32_t templateId) {
    return T() && T()->staticJueXingPool ? T()->staticJueXingPool->GetStaticDataVo(templateId) : nullptr;
}

const StaticPiFuVo* HeroTables::JueXingSkin(int32_t templateId) {
    const StaticJueXingVo* jx = JueXing(templateId);
    // T() needs no second test here: a non-null awakening row can come only from an existing table
    // set. The skin pool is separate and still needs its own.
    return jx && T()->staticPiFuPool ? T()->staticPiFuPool->GetStaticDataVo(jx->skinId, templateId) : nullptr;
}

const StaticShenQiVo* HeroTables::ShenQi(int32_t templateId) {
    return T() && T()->staticShenQiPool ? T()->staticShenQiPool->GetStaticDataVo(templateId) : nullptr;
}

bool HeroTables::HasSkin(int32_t templateId) {
    return T() && T()->staticPiFuPool && !T()->staticPiFuPool->GetStaticDataVoArr(templateId).empty();
}

bool HeroTables::HasZhuanSheng6(int32_t templateId) {
    return T() && T()->staticZhuanSheng6Pool && T()->staticZhuanSheng6Pool->GetStaticDataVo(templateId);
}

const int32_t* HeroTables::SkillPrice(int32_t costId, int32_t level) {
    // Not the pool's own lookup: that one answers the table's last row for a missing level,
    // which would price a level the table does not have.
    if (!T() || !T()->staticSkillCostPool) return nullptr;
    // A linear search that needs both keys to match and takes the first hit. The result points
    // into the pool's row, so null, meaning no such level, stays distinct from a price of 0.
    for (const StaticSkillCostVo& r : T()->staticSkillCostPool->datapool)
        if (r.id == costId && r.level == level) return &r.price;
    return nullptr;
}
