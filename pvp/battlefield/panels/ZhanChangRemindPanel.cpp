#include "pvp/battlefield/panels/ZhanChangRemindPanel.h"

#include "pvp/battlefield/panels/ZhanChangUi.h"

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

void ZhanChangRemindPanel::BtnClick(plat::GameObject* btn) {
    if (btn && btn == btnGo.Get()) {
        ZhanChangUi::Close(panelId);
        ZhanChangUi::Open(PANEL_ID::ZhanChangPanel);
    } else if (btn && btn == btnInfo.Get()) {
        ZhanChangUi::Open(PANEL_ID::ZhanChangRulePanel);
    }
}
