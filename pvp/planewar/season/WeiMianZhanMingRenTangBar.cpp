/*
 * Draws one ranked entry for whichever plane is selected and reports taps on its two fold buttons.
 * Create reads everything from the list data: the entry, the callback and whether the row is
 * expanded. The bar does not fold itself; it passes a rank or 0 to the callback, and its buttons
 * change only when Create runs again.
 */
#include "pvp/planewar/season/WeiMianZhanMingRenTangBar.h"

#include "account/login/LoginManager.h"
#include "account/login/StaticServerListPool.h"
#include "core/GameMain.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanMingRenTangVo.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/season/WeiMianZhanMingRenTangPanel.h"
#include "startup/config/StaticHeroPool.h"

const WeiMianZhanMingRenTangRoleVo& WeiMianZhanMingRenTangBar::PlayerOf(const WeiMianZhanMingRenTangListVo& info) {
    // The choice is a static member of the panel, shared by all bars. Changing it does not alter a
    // drawn bar until that bar is created again.
    return WeiMianZhanMingRenTangPanel::nowSelTianQi ? info.tianQiRoleVo : info.feiLunRoleVo;
}

void WeiMianZhanMingRenTangBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtRank", txtRank);
    v.Field("txtName", txtName);
    v.Field("txtServer", txtServer);
    v.Field("texHead", texHead);
    v.Field("btnZhanKai", btnZhanKai);
    v.Field("btnShouQi", btnShouQi);
}

void WeiMianZhanMingRenTangBar::Start() {
    EndlessScrollerBar::Start();
    for (plat::GameObject* b : {btnZhanKai.Get(), btnShouQi.Get()})
        if (b)
            BindTap(this, b, "BtnClick", &WeiMianZhanMingRenTangBar::BtnClick);
}

void WeiMianZhanMingRenTangBar::Create(const std::any& data) {
    EndlessScrollerBar::Create(data);
    const auto* args = std::any_cast<Args>(&data);
    cb = args ? args->cb : nullptr;
    // The bar keeps a pointer to the entry for later taps, so the entry must outlive the bar or
    // its next Create.
    info = args ? args->info : nullptr;
    const bool expanded = args && args->expanded;
    if (!info) return;
    ScreenKit::Text(txtRank, std::to_string(info->rank));
    const WeiMianZhanMingRenTangRoleVo& p = PlayerOf(*info);
    ScreenKit::Text(txtName, p.roleName);
    // A bout that had no finalist of this plane shows no row.
    gameObject()->SetActive(!p.roleName.empty());
    const GameMain* gm = GameMain::instance;
    const auto& servers = LoginManager::staticServerListPool;
    // The lookup needs both the server type of the running game and the player's server id;
    // without the list or GameMain it counts as not found.
    const StaticServerListVo* row = servers && gm ? servers->GetStaticDataVo(gm->serverType, p.serverId) : nullptr;
    if (plat::UILabel* l = txtServer.Get()) {
        l->SetText(row ? "(" + row->serverName + ")" : "(s" + std::to_string(p.serverId) + ")");
        if (row) l->gameObject()->SetLocalPosition({20, 0, 0});
        // The label is visible only when the server was found in the list.
        l->gameObject()->SetActive(row != nullptr);
    }
    // For an unknown hero the head picture is left as it was.
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(p.templateId)) ScreenKit::HeroIcon(texHead, h->icon);
    ScreenKit::Show(btnZhanKai, !expanded);
    ScreenKit::Show(btnShouQi, expanded);
}

void WeiMianZhanMingRenTangBar::BtnClick(plat::GameObject* obj) {
    EndlessScrollerBar::BtnClick(obj);
    if (!obj || !cb || !info) return;
    // The entry of rank 7 passes 7 to unfold and 0 to fold, so 0 must never be used as a real
    // rank.
    if (obj == btnZhanKai.Get()) cb(info->rank);
    else if (obj == btnShouQi.Get()) cb(0);
}
