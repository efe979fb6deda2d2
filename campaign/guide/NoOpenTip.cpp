/*
 * Answers a press on the bound button with a tip that the feature is not open yet.
 */
#include "campaign/guide/NoOpenTip.h"

#include "ui/panels/UIManager.h"
#include "ui/widgets/BindTap.h"

void NoOpenTip::Fields(plat::FieldVisitor& v) { v.Field("btn", btn); }

void NoOpenTip::OnCreated() {
    // Without an assigned btn the component's own object is the button.
    plat::GameObject* target = btn ? btn.Get() : gameObject();
    if (!target) return;
    BindTap(this, target, "BtnClick", &NoOpenTip::BtnClick);
}

void NoOpenTip::BtnClick(plat::GameObject*) {
    if (UIManager::instance) UIManager::instance->CreateTipsPanel("该功能暂未开放");
}
