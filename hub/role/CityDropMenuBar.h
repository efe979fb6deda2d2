#pragma once
#include "platform/widgets/UILabel.h"
#include "ui/panels/BaseDropMenuBar.h"

// One province or city of the city menu.
class CityDropMenuBar : public BaseDropMenuBar {
public:
    PLAT_COMPONENT(CityDropMenuBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& obj) override;

    plat::Ref<plat::UILabel> txtName;
};
