#include "pvp/planewar/panels/WeiMianZhanBuZhenCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "herocraft/growth/GrowthUi.h"
#include "platform/widgets/UIEventListener.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

void WeiMianZhanBuZhenCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("xxs", xxs);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("txtName", txtName);
    v.Field("btnShangZhen", btnShangZhen);
    v.Field("btnPeiYang", btnPeiYang);
    v.Field("icon", icon);
    v.Field("colorImage", colorImage);
    v.Field("bgImage", bgImage);
    v.Field("HeroIcon", HeroIcon);
}

void WeiMianZhanBuZhenCell::Start() {
    plat::Ref<WeiMianZhanBuZhenCell> self(this);
    plat::UIEventListener::Get(gameObject())->onClick = [self](plat::GameObject* go) {
        if (WeiMianZhanBuZhenCell* c = self.Get()) c->BtnClick(go);
    };
    started_ = true;
    Show();
}

void WeiMianZhanBuZhenCell::Create(HeroVo* hero) {
    nowHero = hero;
    if (started_) Show();
}

void WeiMianZhanBuZhenCell::Show() {
    GrowthUi::Show(btnPeiYang, false);
    GrowthUi::Show(btnShangZhen, false);
    for (const auto& x : xxs) GrowthUi::Show(x, false);
    const StaticHeroVo* row = nowHero ? WeiMianZhanUi::Hero(nowHero->templateId) : nullptr;
    if (!row) {
        GrowthUi::Kong(icon);
        GrowthUi::Show(colorImage, false);
        GrowthUi::Show(txtJie, false);
        GrowthUi::Show(HeroIcon, false);
        GrowthUi::Text(txtLevel, "");
        GrowthUi::Text(txtName, "");
        return;
    }
    GrowthUi::Show(HeroIcon, true);
    GrowthUi::Show(txtJie, true);
    GrowthUi::Text(txtJie, "+" + std::to_string(nowHero->pinjie));
    GrowthUi::Text(txtName, row->shortName);
    if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(row->color));
    GrowthUi::HeroIcon(icon, WeiMianZhanUi::IconOf(*row));
    GrowthUi::Stars(xxs, nowHero->star);
    GrowthUi::ColorLetter(colorImage, row->color);
    if (plat::UISprite* bg = bgImage.Get()) bg->SetSpriteName(AITool::GetColorBg(row->color));
    GrowthUi::Text(txtLevel, "Lv.150");
    GrowthUi::Show(colorImage, true);
    GrowthUi::Show(txtLevel, true);
    if (row->templeteId == WeiMianZhanBuZhenPanel::kLastInSelector) {
        GrowthUi::Show(colorImage, false);
        GrowthUi::Show(txtJie, false);
        GrowthUi::Show(txtLevel, false);
    }
}

void WeiMianZhanBuZhenCell::BtnClick(plat::GameObject*) {
    if (!nowHero) return;
    if (WeiMianZhanBuZhenPanel::HasTemplate(nowHero->templateId)) return GrowthUi::Tip("已有相同英雄上阵了");
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(nowHero));
}
