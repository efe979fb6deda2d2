/*
 * Draws one squad member's row and opens the member menu for it. Create copies the member into
 * roleVo, and BtnClick hands that copy to the menu together with the touch point, converted to the
 * units in which the menu places its window.
 */
#include "squad/panels/ZuDuiTeamBar.h"

#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Runtime.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/panels/SquadUi.h"
#include "squad/panels/ZuDuiBOSSInfoPanel.h"
#include "squad/panels/ZuDuiSubListPanel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"

void ZuDuiTeamBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("icon", icon);
    v.Field("txtName", txtName);
    v.Field("txtMap", txtMap);
    v.Field("txtRole", txtRole);
    v.Field("txtTask", txtTask);
    v.Field("txtLogin", txtLogin);
    v.Field("online", online);
    v.Field("offline", offline);
    v.Field("leaderBadge", leaderBadge);
}

void ZuDuiTeamBar::Create(const std::any& data) {
    const auto* vo = std::any_cast<ZuDuiRoleVo>(&data);
    if (!vo) return;
    roleVo = *vo;
    const StaticHeroVo* row = SquadUi::HeroRow(roleVo.templateId);
    ScreenKit::HeroIcon(icon, row ? row->icon : std::string());
    ScreenKit::Literal(txtName, roleVo.name);
    ScreenKit::Show(online, roleVo.online);
    ScreenKit::Show(offline, !roleVo.online);
    // Map ids run on across difficulties in steps of 32: 33 becomes 1, as does 65.
    ScreenKit::Text(txtMap, ZuDuiBOSSInfoPanel::GetMapName(roleVo.mapId % 32));
    const ZuDuiModel* m = ZuDuiModel::Current();
    const bool manager = m && m->junTuanInfoVo.IsGuanLi(roleVo.roleId);
    ScreenKit::Show(leaderBadge, roleVo.leader);
    // The leader has a badge in place of the role text.
    if (plat::UILabel* role = txtRole.Get()) role->gameObject()->SetActive(!roleVo.leader);
    ScreenKit::Text(txtRole, manager ? "管理" : "队员");
    ScreenKit::Text(txtTask, std::to_string(roleVo.lastDayTaskNum) + "/10");
    ScreenKit::Text(txtLogin, SquadUi::Date(roleVo.lastLoginTm, "", true));
}

void ZuDuiTeamBar::BtnClick(plat::GameObject*) {
    // The player's own row, told by name, opens no menu.
    if (roleVo.name == ScreenKit::RoleName()) return;
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::ZuDuiSubListPanel);
    auto* menu = go ? go->GetComponent<ZuDuiSubListPanel>() : nullptr;
    if (!menu) return;
    // The touch in screen pixels, to the root's centred units of a 720-wide design.
    const plat::Input& in = gameObject()->runtime()->input();
    // On a 1080 by 1920 screen the scale is 2/3, so a touch at 810, 960 becomes 180, 0; a width of
    // 0 falls back to 1 rather than dividing by it.
    const float scale = in.screenWidth() > 0 ? 720.0f / float(in.screenWidth()) : 1.0f;
    const plat::Vec2 px = in.pointerPosition();
    menu->Create(roleVo, px.x * scale - 360.0f, px.y * scale - float(in.screenHeight()) * scale / 2.0f, 0.0f);
}
