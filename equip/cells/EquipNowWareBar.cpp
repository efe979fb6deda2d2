/*
 * Shows a hero's name and passes the stored hero index to the callback when the row is tapped.
 * Create must supply index and callback before a tap can report anything useful.
 */
#include "equip/cells/EquipNowWareBar.h"

#include "platform/runtime/FieldVisitor.h"
#include "platform/runtime/GameObject.h"
#include "ui/widgets/BindTap.h"

std::function<std::string(int)> EquipNowWareBar::heroName;

void EquipNowWareBar::Fields(plat::FieldVisitor& v) { v.Field("txtName", txtName); }

void EquipNowWareBar::Start() {
    BindTap(this, gameObject(), "OnWareClick", [](EquipNowWareBar& b) { b.cb(b.heroIndex); });
}

void EquipNowWareBar::Create(int hero, int save, const std::string& name, CallBackFunctionWithInt f) {
    heroIndex = hero;
    saveIndex = save;
    configName = name;
    cb = std::move(f);
    Show();
}

void EquipNowWareBar::Show() {
    // While no name function is set the label is blanked.
    if (auto* l = txtName.Get()) l->SetText(heroName ? heroName(heroIndex) : std::string());
}
