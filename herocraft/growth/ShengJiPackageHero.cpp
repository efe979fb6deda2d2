/*
 * Draws one hero card and turns a tap on it into a change of the shared ShengJiSelection. Create
 * stores the hero, subscribes and draws; ClickBtn picks the duplicate rule and hands over to
 * Toggle, which edits the selection and then raises ShengJiSelectHero. That event comes back to
 * SelectHero on each subscribed card, so the mark is worked out from the selection and no card
 * keeps a selected flag of its own. The card holds a plain pointer to its hero and does not own
 * it.
 */
#include "herocraft/growth/ShengJiPackageHero.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/UIManager.h"

void ShengJiPackageHero::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("container", container);
    v.Field("bgSelect", bgSelect);
    v.Field("icon", icon);
    v.Field("colorImage", colorImage);
    v.Field("colorBg", colorBg);
    v.Field("txtLevel", txtLevel);
    v.Field("txtJie", txtJie);
    v.Field("xxs", xxs);
}

void ShengJiPackageHero::Start() {
    BindTap(this, gameObject(), "ClickBtn", &ShengJiPackageHero::ClickBtn);
    Listen();
}

// Start and Create both call this, so it works whichever runs first. The flag prevents a second
// subscription and stays false while there is no event centre, which lets the later call try
// again.
void ShengJiPackageHero::Listen() {
    if (listening_ || !EventCenter::instance) return;
    EventCenter::instance->AddListener(GameEventTypeDefine::ShengJiSelectHero,
                                       CallBackFunctionWithObject(this, &ShengJiPackageHero::SelectHero));
    listening_ = true;
}

// Removal names the same object and method pair as AddListener; without it the event centre would
// keep a callback to a destroyed card.
void ShengJiPackageHero::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ShengJiSelectHero,
                                              CallBackFunctionWithObject(this, &ShengJiPackageHero::SelectHero));
    listening_ = false;
}

void ShengJiPackageHero::Create(HeroVo* hero) {
    heroVo = hero;
    Listen();
    Show();
}

// Sets each widget both ways, since Create can give a used card another hero. A template without a
// row falls back to color 0 and an empty icon name.
void ShengJiPackageHero::Show() {
    ScreenKit::Stars(xxs, 0);
    if (!heroVo) {
        ScreenKit::Show(container, false);
        // With no hero this turns the mark off, so an emptied card does not stay highlighted.
        SelectHero({});
        return;
    }
    const StaticHeroVo* row = GrowthHeroes::Row(heroVo->templateId);
    const int color = row ? row->color : 0;
    ScreenKit::HeroIcon(icon, row ? row->icon : std::string());
    ScreenKit::Stars(xxs, heroVo->star);
    if (heroVo->isMainRole) ScreenKit::Show(colorImage, false);
    else ScreenKit::ColorLetter(colorImage, color);
    ScreenKit::ColorFrame(colorBg, color);
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(heroVo->level));
    ScreenKit::Show(txtLevel, true);
    ScreenKit::Text(txtJie, "+" + std::to_string(heroVo->pinjie));
    ScreenKit::Show(txtJie, true);
    if (!heroVo->isMainRole) ScreenKit::Show(colorImage, !GrowthHeroes::IsExpHero(*heroVo));
    // Comes after the labels were switched on above, so experience heroes end up without level and
    // "+" texts.
    if (GrowthHeroes::IsExpHero(*heroVo)) {
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(txtLevel, false);
    }
    ScreenKit::Show(container, true);
    SelectHero({});
}

void ShengJiPackageHero::SelectHero(const EventParam&) {
    ScreenKit::Show(bgSelect, heroVo && ShengJiSelection::HasHero(heroVo));
}

// Virtual, so a derived card can fix the rule; here it depends on the open panel, and without a
// UIManager duplicates are allowed.
void ShengJiPackageHero::ClickBtn(plat::GameObject*) {
    const UIManager* ui = UIManager::instance;
    Toggle(ui && ui->HadOpenPanel(ToInt(PANEL_ID::YuanZhengHeroChoosePanel)));
}

void ShengJiPackageHero::Toggle(bool oneTemplate) {
    UIDataModel* d = ShengJiSelection::Data();
    if (!heroVo || !d) return;
    if (HeroTuJianGuanModel::InHall(heroVo->index)) {
        ScreenKit::Tip("请先从图鉴馆下阵");
        return;
    }
    // Heros() first drops records the hero model no longer holds, so the checks below read only
    // owned heroes.
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (int(picked.size()) >= d->shengjiSelectMaxNum) {
        ScreenKit::Tip("格子已满");
        return;
    }
    if (oneTemplate)
        for (const HeroVo* h : picked)
            if (h->templateId == heroVo->templateId) {
                ScreenKit::Tip("只能上阵不同的伙伴");
                return;
            }
    HeroVo* hero = heroVo;
    if (ShengJiSelection::HasHero(hero)) ShengJiSelection::RemoveHero(hero);
    else d->shengjiSelectHeros.push_back(hero);
    // Raised after the list has changed, because the listeners read the selection again.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, hero);
}
