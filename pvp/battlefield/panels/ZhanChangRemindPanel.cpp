/*
 * Leads from the reminder either to the entry screen, which replaces it, or to the rules, which
 * open while the reminder stays.
 */
#include "pvp/battlefield/panels/ZhanChangRemindPanel.h"

#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "ui/widgets/ScreenKit.h"

void ZhanChangRemindPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnGo", btnGo);
    v.Field("btnInfo", btnInfo);
}

void ZhanChangRemindPanel::Start() {
    BasePanel::Start();
    for (plat::GameObject* b : {btnGo.Get(), btnInfo.Get()})
        if (b) BindClick(b, "BtnClick", &ZhanChangRemindPanel::BtnClick);
}

// The null test matters because an unset button reference is null too and would otherwise match a
// null tap.
void ZhanChangRemindPanel::BtnClick(plat::GameObject* btn) {
    if (btn && btn == btnGo.Get()) {
        ScreenKit::Close(panelId);
        ScreenKit::Open(PANEL_ID::ZhanChangPanel);
    } else if (btn && btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::ZhanChangRulePanel);
    }
}
