/*
 * Places the smelting group to suit the layout and keeps the waiting hint current. Start positions
 * the group, registers UpdateTip for several events and runs it once; OnDestroyed removes the same
 * registrations.
 */
#include "equip/forge/EquipRongLianPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "ui/widgets/ScreenKit.h"
#include "equip/model/EquipJianDingModel.h"
#include "equip/model/EquipModel.h"

namespace {
// Start and OnDestroyed both walk this list, so an id added here is also unregistered.
constexpr int kListenPds[] = {EquipJianDingModel::kPd, EquipModel::kPd, 1001};
}

void EquipRongLianPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("imgTip", imgTip);
    v.Field("ShowRongLianGroup", ShowRongLianGroup);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
}

void EquipRongLianPanel::Start() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    plat::GameObject* group = ShowRongLianGroup.Get();
    if (top && btm && group) {
        auto height = [](const plat::GameObject* go) {
            // Adds only the direct parent's offset; T and B are comparable as long as any higher
            // ancestors are shared.
            return go->localPosition().y + (go->parent() ? go->parent()->localPosition().y : 0.0f);
        };
        const float T = height(top), B = height(btm), b = btm->localPosition().y;
        // Twice the spare height plus the bottom point's local y, held within 1124 to 1258. With T
        // 500, B -400 and b -100 it gives 1248; with T 400 it would be 1048 and becomes 1124.
        group->SetLocalPosition({0, std::clamp(2 * (T - B - 226) + b, 1124.0f, 1258.0f), 0});
    }
    if (EventCenter* bus = EventCenter::instance) {
        for (int pd : kListenPds) bus->AddListener(pd, CallBackFunctionWithObject(this, &EquipRongLianPanel::UpdateTip));
        listening_ = true;
    }
    AddRoleResPanel(1);
    // The events only report later changes, so the first state is worked out here.
    UpdateTip({});
}

void EquipRongLianPanel::OnDestroyed() {
    if (listening_ && EventCenter::instance)
        for (int pd : kListenPds)
            EventCenter::instance->RemoveListener(pd, CallBackFunctionWithObject(this, &EquipRongLianPanel::UpdateTip));
    BasePanel::OnDestroyed();
}

void EquipRongLianPanel::UpdateTip(const EventParam&) {
    bool waiting = false;
    if (const EquipJianDingModel* model = DataPool::instance ? DataPool::instance->equipJianDingModel.get() : nullptr)
        for (int p = 1; p <= 8 && !waiting; ++p) waiting = model->GetEquip(p) != nullptr;
    ScreenKit::Show(imgTip, waiting);
}
