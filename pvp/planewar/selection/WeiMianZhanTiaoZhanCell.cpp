#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthUi.h"
#include "platform/widgets/UIEventListener.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanTeams.h"
#include "startup/config/StaticHeroPool.h"

void WeiMianZhanTiaoZhanCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("xxs", xxs);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("LabelshangZhen", LabelshangZhen);
    v.Field("icon", icon);
    v.Field("colorBg", colorBg);
    v.Field("HeroIcon", HeroIcon);
}

void WeiMianZhanTiaoZhanCell::Start() {
    plat::Ref<WeiMianZhanTiaoZhanCell> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject* go) {
        if (auto* c = self.Get()) c->BtnClick(go);
    };
}

void WeiMianZhanTiaoZhanCell::Create(HeroVo* hero) {
    nowHero = hero;
    const int team = WeiMianZhanTeams::TeamOf(hero);
    GrowthUi::Text(LabelshangZhen, team ? std::to_string(team) + "队" : std::string());
    Show();
}

void WeiMianZhanTiaoZhanCell::Show() {
    for (const auto& x : xxs) GrowthUi::Show(x, false);
    const StaticHeroVo* row = nowHero ? WeiMianZhanUi::Hero(nowHero->templateId) : nullptr;
    if (!row) {
        GrowthUi::Show(colorBg, false);
        GrowthUi::Kong(icon);
        GrowthUi::Text(txtLevel, "");
        GrowthUi::Show(txtJie, false);
        GrowthUi::Show(HeroIcon, false);
        return;
    }
    GrowthUi::Show(HeroIcon, true);
    GrowthUi::Show(txtJie, true);
    GrowthUi::Text(txtJie, "+" + std::to_string(nowHero->pinjie));
    GrowthUi::HeroIcon(icon, row->icon);
    GrowthUi::Stars(xxs, nowHero->star);
    GrowthUi::ColorFrame(colorBg, row->color);
    GrowthUi::Show(colorBg, true);
    GrowthUi::Text(txtLevel, "Lv.150");
    if (nowHero->templateId == kMainHero) {
        GrowthUi::Show(colorBg, false);
        GrowthUi::Show(txtJie, false);
        GrowthUi::Show(txtLevel, false);
    }
}

void WeiMianZhanTiaoZhanCell::BtnClick(plat::GameObject*) {
    if (nowHero && EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(nowHero));
}
