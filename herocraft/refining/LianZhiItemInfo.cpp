/*
 * Shows one material in a dialog and sends a start request for a single unit when its button is
 * tapped. Create stores the material and draws it through Show, which also runs on
 * RESPONSE_LIANZHI, because the hint mark depends on the slots. Both Show and BtnClick do nothing
 * until a material is set.
 */
#include "herocraft/refining/LianZhiItemInfo.h"

#include <string>

#include "core/Opcodes.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/refining/LianZhiModel.h"
#include "herocraft/refining/LianZhiPacket.h"
#include "herocraft/refining/RefiningUi.h"
#include "hub/bag/PackageVo.h"
#include "startup/config/StaticItemPool.h"

void LianZhiItemInfo::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnLianZhi", btnLianZhi);
    v.Field("imgTip", imgTip);
    v.Field("icon", icon);
    v.Field("txtNum", txtNum);
    v.Field("txtName", txtName);
    v.Field("txtDesc", txtDesc);
}

void LianZhiItemInfo::Start() {
    BasePanel::Start();
    if (plat::GameObject* b = btnLianZhi.Get()) BindClick(b, "BtnClick", &LianZhiItemInfo::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_LIANZHI, RefCallback(this, &LianZhiItemInfo::Show));
}

void LianZhiItemInfo::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void LianZhiItemInfo::Create(std::shared_ptr<PackageVo> obj) {
    packageVo = std::move(obj);
    Show(EventParam());
}

void LianZhiItemInfo::Show(const EventParam&) {
    if (!packageVo) return;
    // A material without a table row still shows its count; name, icon and description go out as
    // empty strings.
    const StaticItemVo* row = RefiningUi::Item(packageVo->recordId);
    ScreenKit::Text(txtNum, std::to_string(packageVo->num));
    ScreenKit::Text(txtName, row ? row->name : std::string());
    ScreenKit::PublicIcon(icon, row ? row->icon : std::string());
    ScreenKit::Text(txtDesc, row ? row->desc : std::string());
    ScreenKit::Show(imgTip, RefiningUi::Hint(*packageVo));
}

void LianZhiItemInfo::BtnClick(plat::GameObject*) {
    if (!packageVo) return;
    // StartSlot has already shown the refusal's tip when it returns a negative slot.
    const int32_t slot = RefiningUi::StartSlot(*packageVo);
    if (slot < 0) return;
    LianZhiPacket pkt(LianZhiPacket::ADDIN, slot, packageVo->recordId, 1);
    ScreenKit::Send(pkt);
}
