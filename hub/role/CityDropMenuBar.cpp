/*
 * Shows a DropMenuVo's name on a menu row; a payload of another type leaves the label blank.
 */
#include "hub/role/CityDropMenuBar.h"

#include "ui/rewards/DropMenuVo.h"

void CityDropMenuBar::Fields(plat::FieldVisitor& v) {
    BaseDropMenuBar::Fields(v);
    v.Field("txtName", txtName);
}

void CityDropMenuBar::Create(const std::any& obj) {
    BaseDropMenuBar::Create(obj);
    const auto* vo = std::any_cast<DropMenuVo>(&obj);
    if (plat::UILabel* l = txtName.Get()) l->SetText(vo ? vo->name : std::string());
}
