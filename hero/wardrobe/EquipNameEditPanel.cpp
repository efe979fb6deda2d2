/*
 * Shows an input box at a given place and keeps the caller's callback and parameter until OK is
 * clicked; the caller can then read the name through Text.
 */
#include "hero/wardrobe/EquipNameEditPanel.h"

#include "platform/runtime/FieldVisitor.h"

void EquipNameEditPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("groupRename", groupRename);
    v.Field("btnOk", btnOk);
    v.Field("inputName", inputName);
}

void EquipNameEditPanel::Start() {
    if (auto* b = btnOk.Get()) BindClick(b, "ClickOk", &EquipNameEditPanel::ClickOk);
}

void EquipNameEditPanel::CreateEdit(plat::Vec3 pos, CallBackFunctionWithObject call, EventParam param,
                                    const std::string& hint) {
    if (auto* in = inputName.Get()) in->SetValue(hint);
    if (auto* g = groupRename.Get()) g->SetWorldPosition(pos);
    _call = std::move(call);
    _param = std::move(param);
}

void EquipNameEditPanel::ClickOk(plat::GameObject*) {
    // The typed name is not passed along: the callback gets the stored parameter and can fetch the
    // name from Text.
    if (_call) _call(_param);
}

std::string EquipNameEditPanel::Text() const {
    const auto* in = inputName.Get();
    return in ? in->value() : std::string();
}
