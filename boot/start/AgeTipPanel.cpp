#include "boot/start/AgeTipPanel.h"

#include "ui/panels/UIManager.h"

void AgeTipPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnTip", btnTip);
}

void AgeTipPanel::Start() { BindClick(btnTip.Get(), "BtnClick", &AgeTipPanel::BtnClick); }

void AgeTipPanel::BtnClick(plat::GameObject* btn) {
    if (btn == btnTip.Get() && UIManager::instance) UIManager::instance->Create(PANEL_ID::AgeTipInfoPanel);
}
