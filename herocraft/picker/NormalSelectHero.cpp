/*
 * Shows one hero in the shared picker and raises an event when it is tapped. Create stores the
 * record and calls Show, which redraws every part of the card, so the same card can pass from one
 * hero to another or to none. What is shown depends on the context in UIDataModel, the id of the
 * panel that opened the picker. The card does not own its record: whoever fills the list must keep
 * it alive while the card shows it.
 */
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
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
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
    BindTap(this, gameObject(), "BtnClick", &NormalSelectHero::BtnClick);
}

void NormalSelectHero::Create(HeroVo* hero) {
    heroVo = hero;
    Show();
}

void NormalSelectHero::Show() {
    ScreenKit::Stars(xxs, 0);
    // A null hero is a normal case, the unused place in a row of five. Everything a previous hero
    // may have left on the card is hidden or emptied.
    if (!heroVo) {
        ScreenKit::Show(objYiYongYou, false);
        ScreenKit::Show(objRenMingZhong, false);
        ScreenKit::Kong(icon);
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(txtLevel, false);
        ScreenKit::Show(colorImage, false);
        ScreenKit::Show(colorBg, false);
        ScreenKit::Text(txtName, "");
        return;
    }
    const StaticDataPool* t = StaticDataPool::instance;
    const StaticHeroVo* row = GrowthHeroes::Row(heroVo->templateId);
    const int color = row ? row->color : 0;
    std::string iconName = row ? row->icon : std::string();
    // A skin replaces only the icon, taken from the hero row of the skin's own template; name and
    // colour stay those of the base hero. If the skin or its row is not found, the base icon
    // remains.
    if (heroVo->pifuId != 0 && t && t->staticPiFuPool)
        if (const auto* skin = t->staticPiFuPool->GetStaticDataVo(heroVo->pifuId, heroVo->templateId))
            if (const StaticHeroVo* skinRow = GrowthHeroes::Row(skin->templateId)) iconName = skinRow->icon;
    ScreenKit::HeroIcon(icon, iconName);
    if (plat::UILabel* l = txtName.Get()) {
        l->SetText(row ? row->shortName : std::string());
        l->SetColor(AITool::GetHeroNameColor(color));
    }
    ScreenKit::Stars(xxs, heroVo->star);
    ScreenKit::ColorLetter(colorImage, color);
    ScreenKit::Show(colorImage, true);
    ScreenKit::ColorFrame(colorBg, color);
    ScreenKit::Show(colorBg, true);
    ScreenKit::Text(txtJie, "+" + std::to_string(heroVo->pinjie));
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(heroVo->level));
    // Shown again explicitly, because an earlier empty or template-only use of this card may have
    // hidden them.
    ScreenKit::Show(txtJie, true);
    ScreenKit::Show(txtLevel, true);
    const UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    const int context = ui ? ui->nowSelectNormalHeroPanel : 0;
    // In these two contexts a card stands for a template, so rank, level and stars of one
    // particular hero are taken off again. This has to follow the general drawing above, which
    // turns them on.
    const bool templatesOnly = context == ToInt(PANEL_ID::HeroHeChengPanel) || context == ToInt(PANEL_ID::ZuDuiRenMingPanel);
    if (templatesOnly) {
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(txtLevel, false);
        ScreenKit::Stars(xxs, 0);
    }
    bool appointed = false;
    // An unset hook leaves the mark off. The result is stored in a local first, so begin and end
    // come from the same vector.
    if (context == ToInt(PANEL_ID::ZuDuiRenMingPanel) && HeroCraftHooks::hooks.zuDuiTemplates) {
        const auto ids = HeroCraftHooks::hooks.zuDuiTemplates();
        appointed = std::find(ids.begin(), ids.end(), heroVo->templateId) != ids.end();
    }
    ScreenKit::Show(objRenMingZhong, appointed);
    bool owned = false;
    // Compared by template, so any owned hero of that template sets the mark, even when the card's
    // record is a stand-alone one.
    if (context == ToInt(PANEL_ID::HeroHeChengPanel))
        if (const HeroModel* m = GrowthHeroes::Model())
            owned = std::any_of(m->cells.begin(), m->cells.end(),
                                [&](const auto& h) { return h && h->templateId == heroVo->templateId; });
    ScreenKit::Show(objYiYongYou, owned);
}

void NormalSelectHero::BtnClick(plat::GameObject*) {
    // An empty card stays silent and raises nothing.
    if (!heroVo) return;
    ScreenKit::Sound("29_TuJianGuanPlaceHero");
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::NormalSelectHero, heroVo);
}
