/*
 * Shows a position button in one of two states and passes taps on. Create stores the position and
 * the callback and paints the button; once Start has registered Show for kPd, each such event
 * repaints it from the model. A tap on btnInfo opens the set list at that button, and another tap
 * runs the callback with the position.
 */
#include "equip/forge/JianDingEquipCellNew.h"

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/forge/JianDingRules.h"
#include "equip/forge/JianDingTaoZhuangListPanel.h"
#include "equip/model/EquipJianDingModel.h"
#include "ui/panels/UIManager.h"

void JianDingEquipCellNew::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("wareType", wareType);
    v.Field("groupActive", groupActive);
    v.Field("groupStatic", groupStatic);
    v.Field("btnInfo", btnInfo);
}

void JianDingEquipCellNew::Start() {
    BindTap(this, gameObject(), "ClickBtn", &JianDingEquipCellNew::ClickBtn);
    if (plat::GameObject* info = btnInfo.Get()) BindTap(this, info, "ClickBtn", &JianDingEquipCellNew::ClickBtn);
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(EquipJianDingModel::kPd, CallBackFunctionWithObject(this, &JianDingEquipCellNew::Show));
        listening_ = true;
    }
}

void JianDingEquipCellNew::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        EventCenter::instance->RemoveListener(EquipJianDingModel::kPd, CallBackFunctionWithObject(this, &JianDingEquipCellNew::Show));
}

void JianDingEquipCellNew::Create(int wt, std::function<void(int)> callback) {
    wareType = wt;
    cb = std::move(callback);
    Show();
}

void JianDingEquipCellNew::Show(const EventParam&) {
    const EquipJianDingModel* model = DataPool::instance ? DataPool::instance->equipJianDingModel.get() : nullptr;
    equipVo = model ? model->GetEquip(wareType) : nullptr;
    ScreenKit::Show(groupActive, equipVo != nullptr);
    ScreenKit::Show(groupStatic, equipVo == nullptr);
    // Offered only when the position has set rows that can be appraised, whatever is waiting
    // there.
    ScreenKit::Show(btnInfo, !JianDingRules::AppraisableSetRows(wareType).empty());
}

void JianDingEquipCellNew::ClickBtn(plat::GameObject* btn) {
    if (btn && btn == btnInfo.Get()) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::JianDingTaoZhuangListPanel);
        auto* list = go ? go->GetComponent<JianDingTaoZhuangListPanel>() : nullptr;
        if (!list) return;
        list->Create(wareType);
        // Setting the world position first lets the limit be tested in local coordinates. At x
        // -120 the background is mirrored and the anchor moved to -65; at -40 both stay as they
        // are.
        if (plat::GameObject* anchor = list->setPosObj.Get()) {
            anchor->SetWorldPosition(btn->WorldPosition());
            plat::Vec3 local = anchor->localPosition();
            if (local.x < kMirrorX) {
                if (plat::Widget* bg = list->bg.Get()) bg->gameObject()->SetLocalScale({-1, 1, 1});
                local.x = kMirrorX;
                anchor->SetLocalPosition(local);
            }
        }
        return;
    }
    // Calling an empty std::function would throw, so it is tested first.
    if (cb) cb(wareType);
}
