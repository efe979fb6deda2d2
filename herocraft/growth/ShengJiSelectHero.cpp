/*
 * Draws a hero in a slot and, on a tap, takes that hero out of the shared selection. Create stores
 * the hero and redraws through Show, which has one path for an empty slot and one for a filled
 * one. BtnClick changes ShengJiSelection and announces it with ShengJiSelectHero; it leaves its
 * own picture alone, so the slot changes only when Create is called again.
 */
#include "herocraft/growth/ShengJiSelectHero.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

// showEft is visited along with the widgets, while heroVo is runtime state and is left out.
void ShengJiSelectHero::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("container", container);
    v.Field("bg", bg);
    v.Field("icon", icon);
    v.Field("colorImage", colorImage);
    v.Field("imgBg", imgBg);
    v.Field("txtName", txtName);
    v.Field("txtLevel", txtLevel);
    v.Field("txtJie", txtJie);
    v.Field("xxs", xxs);
    v.Field("showEft", showEft);
}

void ShengJiSelectHero::Start() {
    BindTap(this, gameObject(), "BtnClick", &ShengJiSelectHero::BtnClick);
}

void ShengJiSelectHero::Create(HeroVo* hero, bool eft) {
    heroVo = hero;
    showEft = eft;
    Show();
}

void ShengJiSelectHero::Show() {
    // Stars are cleared before any branch, so neither an empty slot nor the main role, which gets
    // no stars below, keeps those of the previous hero.
    ScreenKit::Stars(xxs, 0);
    if (!heroVo) {
        ScreenKit::Show(container, false);
        // The name may sit outside the container (the line-up editors' slots), so it is
        // cleared on its own, or an emptied slot keeps its last hero's name.
        ScreenKit::Text(txtName, "");
        // Slots without a container (the expedition's) show an empty picture instead.
        if (!container) {
            ScreenKit::Show(colorImage, false);
            ScreenKit::Show(txtJie, false);
            ScreenKit::Show(txtLevel, false);
            ScreenKit::Kong(icon);
        }
        return;
    }
    const StaticHeroVo* row = GrowthHeroes::Row(heroVo->templateId);
    // A template without a row is still drawn, with color 0, an empty icon name and an empty name.
    const int color = row ? row->color : 0;
    ScreenKit::HeroIcon(icon, row ? row->icon : std::string());
    ScreenKit::Show(icon, true);
    if (!heroVo->isMainRole) ScreenKit::Stars(xxs, heroVo->star);
    if (plat::UILabel* l = txtName.Get()) {
        l->SetText(row ? row->shortName : std::string());
        l->SetColor(AITool::GetHeroNameColor(color));
    }
    ScreenKit::ColorLetter(colorImage, color);
    ScreenKit::Show(colorImage, !heroVo->isMainRole && !GrowthHeroes::IsExpHero(*heroVo));
    // This test goes by template id, unlike the isMainRole tests around it: a main role template
    // whose row has color 3 still gets frame 6.
    ScreenKit::ColorFrame(imgBg, heroVo->templateId == GrowthHeroes::kMainRoleTemplate ? 6 : color);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(heroVo->level));
    ScreenKit::Show(txtLevel, !GrowthHeroes::IsExpHero(*heroVo));
    // The main role's label keeps its old text, which does no harm because the next line hides it.
    if (!heroVo->isMainRole) ScreenKit::Text(txtJie, "+" + std::to_string(heroVo->pinjie));
    ScreenKit::Show(txtJie, !heroVo->isMainRole && !GrowthHeroes::IsExpHero(*heroVo));
    ScreenKit::Show(bg, true);
    ScreenKit::Show(container, true);
}

// An empty slot does nothing and raises no event. Otherwise the event goes out even if the hero
// had already left the selection, and it follows the removal so that listeners read the new list.
void ShengJiSelectHero::BtnClick(plat::GameObject*) {
    HeroVo* hero = heroVo;
    if (!hero) return;
    ShengJiSelection::RemoveHero(hero);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, hero);
}
