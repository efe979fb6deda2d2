#include "ui/panels/ConfirmPanel.h"

#include "ui/panels/UIManager.h"

void ConfirmPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
    v.Field("txtTitle", txtTitle);
    v.Field("txtOK", txtOK);
    v.Field("txtCancel", txtCancel);
    v.Field("btnOK", btnOK);
    v.Field("btnCancel", btnCancel);
}

void ConfirmPanel::Start() {
    BindClick(btnOK.Get(), "BtnClick", &ConfirmPanel::BtnClick);
    BindClick(btnCancel.Get(), "BtnClick", &ConfirmPanel::BtnClick);
}

void ConfirmPanel::Create(const std::string& desc, const CallBackFunctionWithObject& OK, const EventParam& paramOK,
                          const CallBackFunctionWithObject& Cancel, const EventParam& paramCancel,
                          const std::string& strTitle, const std::string& strOK, const std::string& strCancel) {
    if (txtDesc) {
        txtDesc->SetText(desc);
        if (desc.find("[86C4FF]") != std::string::npos) txtDesc->SetColor(plat::Color{1, 1, 1, 1});
    }
    if (txtTitle) txtTitle->SetText(strTitle);
    if (txtOK) txtOK->SetText(strOK);
    if (txtCancel) txtCancel->SetText(strCancel);
    _OK = OK;
    _paramOK = paramOK;
    _Cancel = Cancel;
    _paramCancel = paramCancel;
    ++fills_;
}

void ConfirmPanel::BtnClick(plat::GameObject* goObj) {
    const std::string name = goObj ? goObj->name() : std::string();
    const int fillsBefore = fills_;
    const plat::ObjRef self(this); // a callback may log out, which can destroy this dialog at once
    // Taken out before the call, so a callback that reopens the dialog keeps its new callbacks.
    if (name == "btnOK" && _OK) {
        CallBackFunctionWithObject cb = std::move(_OK);
        EventParam param = _paramOK;
        _OK = {};
        cb(param);
    } else if (name == "btnCancel" && _Cancel) {
        CallBackFunctionWithObject cb = std::move(_Cancel);
        EventParam param = _paramCancel;
        _Cancel = {};
        cb(param);
    }
    if (!self.Alive()) return;
    // A callback that asked a follow-up question refilled this same dialog: it stays open for it.
    if (fills_ != fillsBefore) return;
    // A dialog already closing must not close a newer one opened meanwhile.
    UIManager* ui = UIManager::instance;
    if (ui && ui->GetPanelById(PANEL_ID::ConfirmPanel) == gameObject()) ui->Destroy(PANEL_ID::ConfirmPanel);
}
