/*
 * Gives the camp-war screens null-tolerant lookups, picture setters and a clock text. The lookups
 * return null when a pool is absent, and the setters build on that by leaving the widget untouched
 * or falling back to a plain path.
 */
#include "pvp/campwar/panels/ZhenYingZhanUi.h"

#include "core/DataPool.h"
#include "platform/widgets/UITexture.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZhenYingListPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

// The pool keeps ownership; callers get a borrowed pointer and must test it for null.
ZhenYingModel* ZhenYingZhanUi::Model() {
    DataPool* pool = DataPool::instance;
    return pool ? pool->zhenYingModel.get() : nullptr;
}

const StaticZhenYingListVo* ZhenYingZhanUi::Camp(int32_t campId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticZhenYingListPool ? t->staticZhenYingListPool->GetStaticDataVo(campId) : nullptr;
}

const StaticHeroVo* ZhenYingZhanUi::Hero(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

void ZhenYingZhanUi::HeroHead(plat::UITexture* texture, int32_t templateId) {
    const StaticHeroVo* hero = Hero(templateId);
    if (!texture || !hero) return;
    const AssetPtr a = ResourceManager::GetHeroIcon(hero->icon);
    // Without a loaded asset the texture is still given a path built from the row's icon name.
    texture->SetTexture(a ? a->name : "PicRes/heroIcon/" + hero->icon);
}

void ZhenYingZhanUi::SetPic(plat::UITexture* texture, const std::string& path) {
    if (!texture) return;
    const AssetPtr a = ResourceManager::GetPicRes(path);
    // An asset of another kind is treated like a missing one, so its name never reaches the
    // texture.
    texture->SetTexture(a && a->kind == plat::AssetKind::Texture ? a->name : "PicRes/" + path);
}

std::string ZhenYingZhanUi::ClockText(int64_t x) {
    // For x = -1 the division gives 0 and the remainder -1, so h becomes -1, rest 3599, and the
    // text -1:59:59. Minutes and seconds thus stay within 0 to 59.
    const int64_t h = x / 3600 - (x % 3600 < 0 ? 1 : 0); // floor, also for the negative clock
    const int64_t rest = x - 3600 * h;
    const int64_t m = rest / 60;
    const int64_t s = rest - 60 * m;
    return std::to_string(h) + ":" + AITool::SetNumTo2Lenth(int(m)) + ":" + AITool::SetNumTo2Lenth(int(s));
}
