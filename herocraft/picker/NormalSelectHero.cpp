#include "herocraft/picker/NormalSelectHero.h"

#include <algorithm>
#include <string>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/UIDataModel.h"
#include "hero/model/HeroModel.h"
#include "herocraft/HeroCraftHooks.h"
#include "herocraft/growth/GrowthHeroes.h"
#include "herocraft/growth/GrowthUi.h"
#include "platform/widgets/UIEventListener.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/text/AITool.h"

void NormalSelectHero::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("icon", icon);
    v.Field("colorImage", colorImage);
    v.Field("colorBg", colorBg);
    v.Field("txtLevel", txtLevel);
    v.Field("txtJie", txtJie);
    v.Field("txtName", txtName);
    v.Field("objYiYongYou", objYiYongYou);
    v.Field("objRenMingZhong", objRenMingZhong);
    v.Field("xxs", xxs);
}

void NormalSelectHero::Start() {
    plat::Ref<NormalSelectHero> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject* go) {
        if (NormalSelectHero* c = self.Get()) c->BtnClick(go);
    };
}

void NormalSelectHero::Create(HeroVo* hero) {
    heroVo = hero;
    Show();
}

void NormalSelectHero::Show() {
    GrowthUi::Stars(xxs, 0);
    if (!heroVo) {
        GrowthUi::Show(objYiYongYou, false);
        GrowthUi::Show(objRenMingZhong, false);
        GrowthUi::Kong(icon);
        GrowthUi::Show(txtJie, false);
        GrowthUi::Show(txtLevel, false);
        GrowthUi::Show(colorImage, false);
        GrowthUi::Show(colorBg, false);
        GrowthUi::Text(txtName, "");
        return;
    }
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = GrowthHeroes::Row(heroVo->templateId);
    const int color = row ? row->color : 0;
    std::string iconName = row ? row->icon : std::string();
    if (heroVo->pifuId != 0 && t && t->staticPiFuPool)
        if (const auto* skin = t->staticPiFuPool->GetStaticDataVo(heroVo->pifuId, heroVo->templateId))
            if (const StaticHeroVo* skinRow = GrowthHeroes::Row(skin->templateId)) iconName = skinRow->icon;
    GrowthUi::HeroIcon(icon, iconName);
    if (plat::UILabel* l = txtName.Get()) {
        l->SetText(row ? row->shortName : std::string());
        l->SetColor(AITool::GetHeroNameColor(color));
    }
    GrowthUi::Stars(xxs, heroVo->star);
    GrowthUi::ColorLetter(colorImage, color);
    GrowthUi::Show(colorImage, true);
    GrowthUi::ColorFrame(colorBg, color);
    GrowthUi::Show(colorBg, true);
    GrowthUi::Text(txtJie, "+" + std::to_string(heroVo->pinjie));
    GrowthUi::Text(txtLevel, "Lv." + std::to_string(heroVo->level));
    GrowthUi::Show(txtJie, true);
    GrowthUi::Show(txtLevel, true);
    const UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    const int context = ui ? ui->nowSelectNormalHeroPanel : 0;
    const bool templatesOnly = context == ToInt(PANEL_ID::HeroHeChengPanel) || context == ToInt(PANEL_ID::ZuDuiRenMingPanel);
    if (templatesOnly) {
        GrowthUi::Show(txtJie, false);
        GrowthUi::Show(txtLevel, false);
        GrowthUi::Stars(xxs, 0);
    }
    bool appointed = false;
    if (context == ToInt(PANEL_ID::ZuDuiRenMingPanel) && HeroCraftHooks::hooks.zuDuiTemplates) {
        const auto ids = HeroCraftHooks::hooks.zuDuiTemplates();
        appointed = std::find(ids.begin(), ids.end(), heroVo->templateId) != ids.end();
    }
    GrowthUi::Show(objRenMingZhong, appointed);
    bool owned = false;
    if (context == ToInt(PANEL_ID::HeroHeChengPanel))
        if (const HeroModel* m = GrowthHeroes::Model())
            owned = std::any_of(m->cells.begin(), m->cells.end(),
                                [&](const auto& h) { return h && h->templateId == heroVo->templateId; });
    GrowthUi::Show(objYiYongYou, owned);
}

void NormalSelectHero::BtnClick(plat::GameObject*) {
    if (!heroVo) return;
    GrowthUi::Sound("29_TuJianGuanPlaceHero");
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, heroVo);
}
