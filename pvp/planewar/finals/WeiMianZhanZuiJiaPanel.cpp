/*
 * Shows the best challenger's name, server, score and three teams from one role record. Create
 * stores the record and draws it through ShowView; Start hooks the hero icons of the three lists
 * for their detail view. The title depends on the player's own data in the model, not on the
 * record.
 */
#include "pvp/planewar/finals/WeiMianZhanZuiJiaPanel.h"

#include "hero/view/HeroIcon.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/model/WeiMianZhanRoleVo.h"
#include "pvp/planewar/panels/WeiMianZhanHeroIcons.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"
#include "startup/config/StaticHeroPool.h"

void WeiMianZhanZuiJiaPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtServer", txtServer);
    v.Field("txtJiFen", txtJiFen);
    v.Field("txtName", txtName);
    v.Field("texHead", texHead);
    v.Field("heros1", heros1);
    v.Field("heros2", heros2);
    v.Field("heros3", heros3);
}

void WeiMianZhanZuiJiaPanel::Start() {
    BasePanel::Start();
    for (const auto* list : {&heros1, &heros2, &heros3}) WeiMianZhanHeroIcons::HookDetail(*list);
}

void WeiMianZhanZuiJiaPanel::Create(std::shared_ptr<WeiMianZhanRoleVo> role) {
    // The panel shares ownership of the record, so it stays valid while shown even if the model
    // replaces its list.
    roleVo = std::move(role);
    ShowView();
}

void WeiMianZhanZuiJiaPanel::ShowView() {
    const WeiMianZhanRoleVo* r = roleVo.get();
    // A null record leaves the panel's texts and icons untouched.
    if (!r) return;
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // zhenying 1 picks the 天启 title; any other value, or no model, gives the 费伦 one.
    ScreenKit::Text(txtTitle, m && m->data.zhenying == 1 ? "天启最佳" : "费伦最佳");
    ScreenKit::Text(txtJiFen, std::to_string(r->jifenZuiJia));
    ScreenKit::Text(txtName, r->roleNameZuiJia);
    ScreenKit::Text(txtServer, WeiMianZhanVSBar::GetServerName(r->serverIdZuiJia));
    // A hero not found in the static data leaves the head picture as it was.
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(r->tempelateIdZuiJia)) ScreenKit::HeroIcon(texHead, h->icon);
    WeiMianZhanHeroIcons::Fill(heros1, r->dw1ZuiJia, r->dwx1ZuiJia, r->dwj1ZuiJia);
    WeiMianZhanHeroIcons::Fill(heros2, r->dw2ZuiJia, r->dwx2ZuiJia, r->dwj2ZuiJia);
    WeiMianZhanHeroIcons::Fill(heros3, r->dw3ZuiJia, r->dwx3ZuiJia, r->dwj3ZuiJia);
}
