/*
 * Loads and stores a row of quality check boxes as one text in local storage, under a key that
 * ends in the role id. Start fills the boxes from it, and only the OK button writes it back, runs
 * the callback and closes the panel.
 */
#include "equip/forge/RongLianSetPanel.h"

#include "core/localStorage.h"
#include "equip/forge/ForgeHooks.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelfCheckBox.h"

void RongLianSetPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("boxes", boxes);
    v.Field("btnOK", btnOK);
}

std::string RongLianSetPanel::Key() { return kKeyPrefix + ForgeHooks::RoleId(); }

void RongLianSetPanel::Start() {
    if (btnOK) BindClick(btnOK.Get(), "BtnClick", &RongLianSetPanel::BtnClick);
    const std::string saved = localStorage::getItem(Key());
    if (saved.empty()) return;
    size_t i = 0, from = 0;
    // Parts are matched to boxes by position. With "true|false" and three boxes, the first is
    // ticked, the second is cleared, and the third keeps its own state because the text has ended.
    while (i < boxes.size()) {
        const size_t bar = saved.find('|', from);
        if (SelfCheckBox* box = boxes[i].Get()) box->SetSelected(saved.substr(from, bar == std::string::npos ? bar : bar - from) == "true");
        ++i;
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
}

void RongLianSetPanel::Create(CallFunction cb) { cbOK = std::move(cb); }

void RongLianSetPanel::BtnClick(plat::GameObject* btn) {
    if (!btn || btn != btnOK.Get()) return;
    std::string value;
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (i) value += "|";
        // A missing box is written as "false", so later boxes keep their positions.
        value += boxes[i].Get() && boxes[i].Get()->Selected() ? "true" : "false";
    }
    // Stored before the callback runs, so the callback can already read the new choice.
    localStorage::setItem(Key(), value);
    const CallFunction cb = cbOK;
    if (cb) cb();
    if (UIManager::instance) UIManager::instance->Destroy(panelId);
}

RongLianSetPanel* RongLianSetPanel::Open(CallFunction cb) {
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::RongLianSetPanel);
    RongLianSetPanel* panel = go ? go->GetComponent<RongLianSetPanel>() : nullptr;
    if (panel) panel->Create(std::move(cb));
    return panel;
}
