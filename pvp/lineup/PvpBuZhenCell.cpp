#include "pvp/lineup/PvpBuZhenCell.h"

#include <string>

#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"

void PvpBuZhenCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("colorImage", colorImage);
    v.Field("txtLevel", txtLevel);
    v.Field("txtJie", txtJie);
    v.Field("xxs", xxs);
}

void PvpBuZhenCell::Start() {
    started_ = true;
    Show();
}

const StaticHeroVo* PvpBuZhenCell::Row(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

void PvpBuZhenCell::Create(std::shared_ptr<HeroVo> hero) {
    nowHero = std::move(hero);
    if (started_) Show();
}

void PvpBuZhenCell::Show() {
    for (const auto& x : xxs) GrowthUi::Show(x, false);
    // A hero with no template row draws as the empty card.
    const StaticHeroVo* row = nowHero ? Row(nowHero->templateId) : nullptr;
    if (!row) {
        GrowthUi::Show(colorImage, false);
        GrowthUi::Kong(icon);
        GrowthUi::Text(txtLevel, "");
        GrowthUi::Show(txtJie, false);
        return;
    }
    GrowthUi::Show(txtJie, true);
    GrowthUi::Text(txtJie, "+" + std::to_string(nowHero->pinjie));
    GrowthUi::HeroIcon(icon, row->icon);
    GrowthUi::Stars(xxs, nowHero->star);
    GrowthUi::ColorLetter(colorImage, row->color);
    GrowthUi::Text(txtLevel, "Lv." + std::to_string(nowHero->level));
    GrowthUi::Show(txtLevel, true);
    GrowthUi::Show(colorImage, true);
    if (nowHero->templateId == kSpecialHero) {
        GrowthUi::Show(colorImage, false);
        GrowthUi::Show(txtJie, false);
        GrowthUi::Show(txtLevel, false);
    }
}
