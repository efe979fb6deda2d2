/*
 * Fills one applicant's row and sends the player's verdict on it. Create copies the applicant out
 * of the list's data into roleVo, and Click reads that copy to name the role in the packet and in
 * the tip. The row does not change itself after a verdict.
 */
#include "squad/panels/ZuDuiRequestBar.h"

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/panels/SquadUi.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/text/AITool.h"

void ZuDuiRequestBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtLevel", txtLevel);
    v.Field("txtName", txtName);
    v.Field("txtDamage", txtDamage);
    v.Field("txtZhuanSheng", txtZhuanSheng);
    v.Field("icon", icon);
    v.Field("btnApply", btnApply);
    v.Field("btnRefuse", btnRefuse);
}

void ZuDuiRequestBar::Start() {
    EndlessScrollerBar::Start();
    for (auto* b : {&btnApply, &btnRefuse})
        BindTap(this, b->Get(), "Click", &ZuDuiRequestBar::Click);
}

void ZuDuiRequestBar::Create(const std::any& data) {
    // The pointer form of any_cast gives null for any other type, so a wrong item leaves the row
    // as it was instead of throwing.
    const auto* vo = std::any_cast<ZuDuiRoleVo>(&data);
    if (!vo) return;
    roleVo = *vo;
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(roleVo.level));
    ScreenKit::Literal(txtName, roleVo.name);
    ScreenKit::Text(txtDamage, AITool::ZipNumber(roleVo.totalDamage));
    ScreenKit::Text(txtZhuanSheng, std::to_string(roleVo.zhuansheng) + "转");
    // A template without a hero row gets an empty icon name.
    const StaticHeroVo* row = SquadUi::HeroRow(roleVo.templateId);
    ScreenKit::HeroIcon(icon, row ? row->icon : std::string());
}

void ZuDuiRequestBar::Click(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnApply.Get()) {
        ZuDuiPacket::Send(ZuDuiPacket::AGREE_IN, 0, roleVo.roleId);
        ScreenKit::Tip("已同意" + roleVo.name + "加入小队");
    } else if (btn == btnRefuse.Get()) {
        ZuDuiPacket::Send(ZuDuiPacket::REFUSE_IN, 0, roleVo.roleId);
        ScreenKit::Tip("已拒绝" + roleVo.name + "加入小队");
    }
}
