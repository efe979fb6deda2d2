/*
 * Shows one material of the grid and handles its tap. Create stores the material, or null for a
 * blank cell, and Show draws it. A tap depends on LianZhiPanel::YiJianSelect: off opens the
 * material dialog, on sends a start request for as many units as fit.
 */
#include "herocraft/refining/PackageItem.h"

#include <string>

#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/refining/LianZhiItemInfo.h"
#include "herocraft/refining/LianZhiModel.h"
#include "herocraft/refining/LianZhiPacket.h"
#include "herocraft/refining/LianZhiPanel.h"
#include "herocraft/refining/RefiningUi.h"
#include "hub/bag/PackageVo.h"
#include "startup/config/StaticItemPool.h"
#include "ui/panels/UIManager.h"

void PackageItem::Fields(plat::FieldVisitor& v) {
    plat::Component::Fields(v);
    v.Field("icon", icon);
    v.Field("txtNum", txtNum);
    v.Field("txtName", txtName);
    v.Field("imgTip", imgTip);
}

void PackageItem::Start() {
    BindTap(this, gameObject(), "BtnClick", &PackageItem::BtnClick);
}

void PackageItem::Create(std::shared_ptr<PackageVo> obj) {
    packageVo = std::move(obj);
    Show();
}

void PackageItem::Show() {
    // Cells are bound again on every redraw, so a cell that lost its material must have its old
    // texts, icon and mark cleared.
    if (!packageVo) {
        ScreenKit::Show(imgTip, false);
        ScreenKit::Text(txtNum, "");
        ScreenKit::Text(txtName, "");
        ScreenKit::Kong(icon);
        return;
    }
    const StaticItemVo* row = RefiningUi::Item(packageVo->recordId);
    ScreenKit::Text(txtNum, std::to_string(packageVo->num));
    ScreenKit::Text(txtName, row ? row->name : std::string());
    ScreenKit::PublicIcon(icon, row ? row->icon : std::string());
    ScreenKit::Show(imgTip, RefiningUi::Hint(*packageVo));
}

void PackageItem::BtnClick(plat::GameObject*) {
    if (!packageVo) return;
    if (!LianZhiPanel::YiJianSelect) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::LianZhiItemInfo);
        // The dialog shares this cell's material object.
        if (auto* info = go ? go->GetComponent<LianZhiItemInfo>() : nullptr) info->Create(packageVo);
        return;
    }
    // A negative slot has already been explained to the player by StartSlot's tip.
    const int32_t slot = RefiningUi::StartSlot(*packageVo);
    if (slot < 0) return;
    const StaticItemVo* row = RefiningUi::Item(packageVo->recordId);
    const int32_t need = row ? row->lianzhiNum : 0;
    const LianZhiModel* m = LianZhiModel::Current();
    // The chosen slot may hold a running batch of this material, so its units limit what is added:
    // 5 running leave room for 1, however many materials are owned.
    const int32_t units = LianZhiModel::YiJianNum(m ? m->GetLianZhi(slot) : nullptr, packageVo->num, need);
    if (units <= 0) {
        // A row without a material count cannot say how many units fit.
        ScreenKit::Tip("数量不足");
        return;
    }
    LianZhiPacket pkt(LianZhiPacket::ADDIN, slot, packageVo->recordId, units);
    ScreenKit::Send(pkt);
}
