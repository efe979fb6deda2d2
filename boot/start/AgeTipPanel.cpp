/*
 * Hooks the tip's button to a handler that opens the age-rating detail panel; clicks from another
 * object are ignored.
 */
#include "boot/start/AgeTipPanel.h"

#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

void AgeTipPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnTip", btnTip);
}

void AgeTipPanel::Start() { BindClick(btnTip.Get(), "BtnClick", &AgeTipPanel::BtnClick); }

void AgeTipPanel::BtnClick(plat::GameObject* btn) {
    if (btn == btnTip.Get()) ScreenKit::Open(PANEL_ID::AgeTipInfoPanel);
}
