/*
 * Draws one hero card for the selector and announces the hero when the card is tapped. Create may
 * run before or after Start: before it the hero is merely stored, and Start then does the drawing.
 * The tap travels as a BuZhenShangZhen event, which the line-up panel turns into a filled slot.
 */
#include "pvp/planewar/panels/WeiMianZhanBuZhenCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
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
    BindTap(this, gameObject(), "BtnClick", &WeiMianZhanBuZhenCell::BtnClick);
    started_ = true;
    Show();
}

void WeiMianZhanBuZhenCell::Create(HeroVo* hero) {
    nowHero = hero;
    if (started_) Show();
}

// Everything optional is hidden first, because a card can be refilled with another hero and must
// not keep the old stars or buttons.
void WeiMianZhanBuZhenCell::Show() {
    ScreenKit::Show(btnPeiYang, false);
    ScreenKit::Show(btnShangZhen, false);
    for (const auto& x : xxs) ScreenKit::Show(x, false);
    const StaticHeroVo* row = nowHero ? WeiMianZhanUi::Hero(nowHero->templateId) : nullptr;
    // No hero, or a template without a table row, gives a blank card.
    if (!row) {
        ScreenKit::Kong(icon);
        ScreenKit::Show(colorImage, false);
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(HeroIcon, false);
        ScreenKit::Text(txtLevel, "");
        ScreenKit::Text(txtName, "");
        return;
    }
    ScreenKit::Show(HeroIcon, true);
    ScreenKit::Show(txtJie, true);
    ScreenKit::Text(txtJie, "+" + std::to_string(nowHero->pinjie));
    ScreenKit::Text(txtName, row->shortName);
    if (plat::UILabel* l = txtName.Get()) l->SetColor(AITool::GetHeroNameColor(row->color));
    ScreenKit::HeroIcon(icon, WeiMianZhanUi::IconOf(*row));
    ScreenKit::Stars(xxs, nowHero->star);
    ScreenKit::ColorLetter(colorImage, row->color);
    if (plat::UISprite* bg = bgImage.Get()) bg->SetSpriteName(AITool::GetColorBg(row->color));
    // The mode plays at a fixed level, so the hero's own level is not read.
    ScreenKit::Text(txtLevel, "Lv.150");
    ScreenKit::Show(colorImage, true);
    // Needed on a reused card: the special template below may have hidden the label for an earlier
    // hero.
    ScreenKit::Show(txtLevel, true);
    // This one template is shown without colour letter, grade and level. The block must stay last,
    // since the lines above switch those widgets on.
    if (row->templeteId == WeiMianZhanBuZhenPanel::kLastInSelector) {
        ScreenKit::Show(colorImage, false);
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(txtLevel, false);
    }
}

void WeiMianZhanBuZhenCell::BtnClick(plat::GameObject*) {
    if (!nowHero) return;
    // One template may stand in the three teams only once. The slot being filled is checked too,
    // so choosing the template it already holds is refused as well.
    if (WeiMianZhanBuZhenPanel::HasTemplate(nowHero->templateId)) return ScreenKit::Tip("已有相同英雄上阵了");
    // The event carries a HeroVo pointer, and the receiver casts to exactly that type; another
    // type would be ignored there.
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(nowHero));
}
