#include "pvp/lineup/PvpBuZhenCell.h"

#include <string>

#include "hero/model/HeroVo.h"
#include "ui/widgets/ScreenKit.h"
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
    // The list pads its last rows with empty cells; those draw nothing, not an empty card.
    ScreenKit::Show(gameObject(), nowHero != nullptr);
    // A card shown again before it ever started draws its hero now, not a frame late.
    if (started_ || nowHero) Show();
}

void PvpBuZhenCell::Show() {
    for (const auto& x : xxs) ScreenKit::Show(x, false);
    // A hero with no template row draws as the empty card.
    const StaticHeroVo* row = nowHero ? Row(nowHero->templateId) : nullptr;
    if (!row) {
        ScreenKit::Show(colorImage, false);
        ScreenKit::Kong(icon);
        ScreenKit::Text(txtLevel, "");
        ScreenKit::Show(txtJie, false);
        return;
    }
    ScreenKit::Show(txtJie, true);
    ScreenKit::Text(txtJie, "+" + std::to_string(nowHero->pinjie));
    ScreenKit::HeroIcon(icon, row->icon);
    ScreenKit::Stars(xxs, nowHero->star);
    ScreenKit::ColorLetter(colorImage, row->color);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(nowHero->level));
    ScreenKit::Show(txtLevel, true);
    ScreenKit::Show(colorImage, true);
    if (nowHero->templateId == kSpecialHero) {
        ScreenKit::Show(colorImage, false);
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(txtLevel, false);
    }
}
