/*
 * Looks up a hero's head picture by template id. The loaded asset's own name is used when it is a
 * texture; otherwise a path is built from the row's icon.
 */
#include "minigame/FeiJiUi.h"

#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

std::string FeiJiUi::HeroIconTexture(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* hero = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
    if (!hero) return {};
    const AssetPtr pic = ResourceManager::GetHeroIcon(hero->icon);
    return pic && pic->kind == plat::AssetKind::Texture ? pic->name : "PicRes/heroIcon/" + hero->icon;
}
