/*
 * Draws one selectable hero of the challenge screen, with the number of the team it stands in, and
 * announces a tap on it. Create stores the record and sets the team label, Show draws the rest
 * from the record and its static row, and BtnClick raises the BuZhenShangZhen event with the same
 * record.
 */
#include "pvp/planewar/selection/WeiMianZhanTiaoZhanCell.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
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
    BindTap(this, gameObject(), "BtnClick", &WeiMianZhanTiaoZhanCell::BtnClick);
}

void WeiMianZhanTiaoZhanCell::Create(HeroVo* hero) {
    nowHero = hero;
    // TeamOf matches the record itself, so the label appears only for a record from the slot maps;
    // a hero of team 2 reads "2队", and 0 leaves the label empty.
    const int team = WeiMianZhanTeams::TeamOf(hero);
    ScreenKit::Text(LabelshangZhen, team ? std::to_string(team) + "队" : std::string());
    Show();
}

void WeiMianZhanTiaoZhanCell::Show() {
    // The stars are cleared first, so neither a blank cell nor a hero with fewer stars keeps any
    // from the previous one.
    for (const auto& x : xxs) ScreenKit::Show(x, false);
    const StaticHeroVo* row = nowHero ? WeiMianZhanUi::Hero(nowHero->templateId) : nullptr;
    // No hero and a hero without a static row look the same: an empty cell.
    if (!row) {
        ScreenKit::Show(colorBg, false);
        ScreenKit::Kong(icon);
        ScreenKit::Text(txtLevel, "");
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(HeroIcon, false);
        return;
    }
    ScreenKit::Show(HeroIcon, true);
    ScreenKit::Show(txtJie, true);
    ScreenKit::Text(txtJie, "+" + std::to_string(nowHero->pinjie));
    ScreenKit::HeroIcon(icon, row->icon);
    ScreenKit::Stars(xxs, nowHero->star);
    ScreenKit::ColorFrame(colorBg, row->color);
    ScreenKit::Show(colorBg, true);
    // A fixed text; the record's own data plays no part in it.
    ScreenKit::Text(txtLevel, "Lv.150");
    // Has to come last, because it hides the frame and labels that the lines above have just shown
    // for an ordinary hero.
    if (nowHero->templateId == kMainHero) {
        ScreenKit::Show(colorBg, false);
        ScreenKit::Show(txtJie, false);
        ScreenKit::Show(txtLevel, false);
    }
}

void WeiMianZhanTiaoZhanCell::BtnClick(plat::GameObject*) {
    // A cell without a hero ignores taps. The event carries the record's pointer, the same
    // identity Find and Pick compare by.
    if (nowHero && EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::BuZhenShangZhen, EventParam(nowHero));
}
