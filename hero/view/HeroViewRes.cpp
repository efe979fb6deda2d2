/*
 * Picks the art name for a hero from the static tables, preferring a matching skin.
 */
#include "hero/view/HeroViewRes.h"

#include "platform/runtime/Log.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"

std::string HeroViewRes::ResName(int heroId, int pifuId) {
    const StaticDataPool* pool = StaticDataPool::instance;
    const StaticHeroVo* hero = pool && pool->staticHeroPool ? pool->staticHeroPool->GetStaticDataVo(heroId) : nullptr;
    if (!hero) {
        plat::Log::Error("hero view: no hero row " + std::to_string(heroId));
        return {};
    }
    // `pool` is not null here, since the hero row was found through it. A skin id without a row
    // for this hero falls through to the hero's icon.
    if (pifuId > 0 && pool->staticPiFuPool)
        if (const StaticPiFuVo* skin = pool->staticPiFuPool->GetStaticDataVo(pifuId, heroId)) return skin->icon;
    return hero->icon;
}
