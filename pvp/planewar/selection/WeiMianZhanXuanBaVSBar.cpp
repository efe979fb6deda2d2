/*
 * Draws one warrior in a list row and opens that warrior's detail panel on a tap. Create stores
 * the shared role and fills the widgets; the tap handler bound in Start reads the same roleVo
 * later, so it follows the latest Create.
 */
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSBar.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "pvp/planewar/selection/WeiMianZhanVSBar.h"
#include "pvp/planewar/selection/WeiMianZhanXuanBaVSInfoPanel.h"
#include "startup/config/StaticHeroPool.h"

void WeiMianZhanXuanBaVSBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtName", txtName);
    v.Field("txtServer", txtServer);
    v.Field("txtJiFen", txtJiFen);
    v.Field("texHead", texHead);
    v.Field("objTianQi", objTianQi);
    v.Field("objFeiLun", objFeiLun);
    v.Field("btnZuiJia", btnZuiJia);
}

void WeiMianZhanXuanBaVSBar::Start() {
    if (plat::GameObject* b = btnZuiJia.Get())
        BindTap(this, b, "OpenVSInfo", [](WeiMianZhanXuanBaVSBar& bar) {
            // A tap before Create, or after Create with null, opens nothing.
            if (!bar.roleVo) return;
            plat::GameObject* go = ScreenKit::Open(PANEL_ID::WeiMianZhanXuanBaVSInfoPanel);
            // The detail panel receives the same shared role, not a copy. Both the opened object
            // and its component are checked before use.
            if (auto* info = go ? go->GetComponent<WeiMianZhanXuanBaVSInfoPanel>() : nullptr) info->Create(bar.roleVo);
        });
}

void WeiMianZhanXuanBaVSBar::Create(std::shared_ptr<WeiMianZhanRoleVo> role) {
    roleVo = std::move(role);
    // A null role clears roleVo and so disables the tap, but the widgets keep what they showed.
    if (!roleVo) return;
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // Side 1 shows objTianQi. Without a model this is false, so objFeiLun shows instead.
    const bool tianQi = m && m->data.zhenying == 1;
    ScreenKit::Text(txtName, roleVo->roleName);
    ScreenKit::Text(txtServer, WeiMianZhanVSBar::GetServerName(roleVo->serverId));
    // A template id without a hero row leaves the head picture as it was.
    if (const StaticHeroVo* h = WeiMianZhanUi::Hero(roleVo->tempelateId)) ScreenKit::HeroIcon(texHead, h->icon);
    ScreenKit::Show(objTianQi, tianQi);
    ScreenKit::Show(objFeiLun, !tianQi);
    ScreenKit::Text(txtJiFen, std::to_string(roleVo->jifenZuiJia));
}
