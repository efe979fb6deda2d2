/*
 * Shows the current battle speed on a button and moves to the next speed on a tap. The speed
 * itself lives in the shared UI data; the component keeps just the upper limit, which Start
 * fetches before a tap can use it.
 */
#include "battle/screens/BattleSpeedComponent.h"

#include <string>

#include "battle/screens/BattleSpeedLimit.h"
#include "core/DataPool.h"
#include "core/UIDataModel.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/UITool.h"

void BattleSpeedComponent::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("txtBattleSpeed", txtBattleSpeed);
    v.Field("txtX", txtX);
    v.Field("container", container);
}

void BattleSpeedComponent::Start() {
    BindTap(this, gameObject(), "BtnClick", &BattleSpeedComponent::BtnClick);
    UpdateMaxSpeed();
    UpdateView();
}

// Switches off the component's own object when the limit says the button isn't shown, which also
// takes it out of reach of taps.
void BattleSpeedComponent::UpdateMaxSpeed() {
    const BattleSpeedLimit::Limit limit = BattleSpeedLimit::Get();
    maxSpeed = limit.maxSpeed;
    gameObject()->SetActive(limit.shown);
}

void BattleSpeedComponent::UpdateView() {
    // Without UI data the speed reads as 1, here and in BtnClick.
    const DataPool* pool = DataPool::instance;
    const int speed = pool && pool->uiData ? pool->uiData->nowBattleSpeed : 1;
    if (plat::UILabel* l = txtBattleSpeed.Get()) l->SetText(std::to_string(speed));
    if (plat::Widget* box = container.Get())
        UITool::SetWidgetCenter(box, {txtX.Get(), txtBattleSpeed.Get()}, true, 0);
}

void BattleSpeedComponent::BtnClick(plat::GameObject* go) {
    PATCH_HOOK("BattleSpeedComponent.BtnClick", this);
    if (go != gameObject()) return;
    const DataPool* pool = DataPool::instance;
    const int now = pool && pool->uiData ? pool->uiData->nowBattleSpeed : 1;
    BattleSpeedLimit::Apply(BattleSpeedLimit::Next(now, maxSpeed));
    // Reads the speed back from the shared data, so the label follows what Apply left there rather
    // than what was requested.
    UpdateView();
}
