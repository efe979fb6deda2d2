#include "herocraft/growth/ShengJiPackageHero.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/growth/HeroTuJianGuanModel.h"
#include "hero/model/HeroVo.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/GrowthUi.h"
#include "herocraft/growth/ShengJiSelection.h"
#include "platform/widgets/UIEventListener.h"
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
    plat::Ref<ShengJiPackageHero> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject* go) {
        if (ShengJiPackageHero* c = self.Get()) c->ClickBtn(go);
    };
    Listen();
}

void ShengJiPackageHero::Listen() {
    if (listening_ || !EventCenter::instance) return;
    EventCenter::instance->AddListener(GameEventTypeDefine::ShengJiSelectHero,
                                       CallBackFunctionWithObject(this, &ShengJiPackageHero::SelectHero));
    listening_ = true;
}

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

void ShengJiPackageHero::Show() {
    GrowthUi::Stars(xxs, 0);
    if (!heroVo) {
        GrowthUi::Show(container, false);
        SelectHero({});
        return;
    }
    const StaticHeroVo* row = GrowthHeroes::Row(heroVo->templateId);
    const int color = row ? row->color : 0;
    GrowthUi::HeroIcon(icon, row ? row->icon : std::string());
    GrowthUi::Stars(xxs, heroVo->star);
    if (heroVo->isMainRole) GrowthUi::Show(colorImage, false);
    else GrowthUi::ColorLetter(colorImage, color);
    GrowthUi::ColorFrame(colorBg, color);
    GrowthUi::Text(txtLevel, "Lv." + std::to_string(heroVo->level));
    GrowthUi::Show(txtLevel, true);
    GrowthUi::Text(txtJie, "+" + std::to_string(heroVo->pinjie));
    GrowthUi::Show(txtJie, true);
    if (!heroVo->isMainRole) GrowthUi::Show(colorImage, !GrowthHeroes::IsExpHero(*heroVo));
    if (GrowthHeroes::IsExpHero(*heroVo)) {
        GrowthUi::Show(txtJie, false);
        GrowthUi::Show(txtLevel, false);
    }
    GrowthUi::Show(container, true);
    SelectHero({});
}

void ShengJiPackageHero::SelectHero(const EventParam&) {
    GrowthUi::Show(bgSelect, heroVo && ShengJiSelection::HasHero(heroVo));
}

void ShengJiPackageHero::ClickBtn(plat::GameObject*) {
    const UIManager* ui = UIManager::instance;
    Toggle(ui && ui->HadOpenPanel(ToInt(PANEL_ID::YuanZhengHeroChoosePanel)));
}

void ShengJiPackageHero::Toggle(bool oneTemplate) {
    UIDataModel* d = ShengJiSelection::Data();
    if (!heroVo || !d) return;
    if (HeroTuJianGuanModel::InHall(heroVo->index)) {
        GrowthUi::Tip("请先从图鉴馆下阵");
        return;
    }
    const std::vector<HeroVo*> picked = ShengJiSelection::Heros();
    if (int(picked.size()) >= d->shengjiSelectMaxNum) {
        GrowthUi::Tip("格子已满");
        return;
    }
    if (oneTemplate)
        for (const HeroVo* h : picked)
            if (h->templateId == heroVo->templateId) {
                GrowthUi::Tip("只能上阵不同的伙伴");
                return;
            }
    HeroVo* hero = heroVo;
    if (ShengJiSelection::HasHero(hero)) ShengJiSelection::RemoveHero(hero);
    else d->shengjiSelectHeros.push_back(hero);
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ShengJiSelectHero, hero);
}
