/*
 * Fills one row of the damage statistics from the BossDamageBarData the list hands over. Create
 * unpacks and copies that data, then Show sets the icon, the two bars, the figures and the name.
 * Both bars are divided by the same maximum, which the panel worked out for the whole list.
 */
#include "campaign/boss/BossDamageBar.h"

#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

void BossDamageBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("heroIcon", heroIcon);
    v.Field("barDamage", barDamage);
    v.Field("barHealth", barHealth);
    v.Field("txtDamage", txtDamage);
    v.Field("txtHealth", txtHealth);
    v.Field("txtName", txtName);
}

void BossDamageBar::Create(const std::any& d) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. The row then has no data, and Show returns without touching the widgets.
    const auto* row = std::any_cast<BossDamageBarData>(&d);
    data = row ? std::make_shared<BossDamageBarData>(*row) : nullptr;
    max = data ? data->max : 0;
    Show();
}

void BossDamageBar::Show() {
    if (!data) return;
    const BattleHero& hero = data->role;
    if (HeroIcon* icon = heroIcon.Get()) {
        auto simple = std::make_shared<SimpleHeroVo>();
        simple->templateId = hero.templeteId;
        icon->CreateRankIcon(simple);
    }
    // A side where nobody dealt or healed anything shows empty bars.
    auto fill = [this](int64_t v) { return max > 0 ? float(v) / float(max) : 0.0f; };
    // The template cannot name a sprite's kind (its key is the component's), so the bars become
    // filled sprites here.
    for (auto [bar, value] : {std::pair{barDamage.Get(), hero.damage}, {barHealth.Get(), hero.recover}})
        if (bar) {
            // With a maximum of 600, damage 300 fills half of its bar and healing 600 fills the
            // other completely.
            bar->SetType(plat::SpriteType::Filled);
            bar->SetFillAmount(fill(value));
        }
    if (plat::UILabel* l = txtDamage.Get()) l->SetText(AITool::SplitNumber(hero.damage));
    if (plat::UILabel* l = txtHealth.Get()) l->SetText(AITool::SplitNumber(hero.recover));
    plat::UILabel* name = txtName.Get();
    // The main role is named by the text passed with the row, not by the hero table, so this
    // branch returns before the lookup. It also hides the icon's colour sprite.
    if (hero.templeteId == kMainRole) {
        if (name) name->SetText(data->name);
        if (HeroIcon* icon = heroIcon.Get())
            if (plat::UISprite* frame = icon->imgColor.Get()) frame->gameObject()->SetActive(false);
        return;
    }
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(hero.templeteId) : nullptr;
    // An unknown hero keeps its bars and figures, which are already set, and only its name is left
    // blank.
    if (!row) plat::Log::Error("BossDamageBar: no hero " + std::to_string(hero.templeteId));
    if (name) name->SetText(row ? row->heroName : std::string());
}
