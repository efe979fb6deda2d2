#pragma once
#include "ui/lists/EndlessScrollerBar.h"
#include "ui/widgets/SelectDataCallBack.h"
#include "platform/widgets/UILabel.h"

// One entry of the wardrobe editor's slot picker: a body position, -1 for all, 0 a blank
// spacer. A tap hands the entry's local y to the picker.
class EquipConfigPosBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(EquipConfigPosBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;
    void SetSelect(int selected);

    int pos = 0;
    SelectDataCallBack data;
    plat::Ref<plat::GameObject> imgSelect;
    plat::Ref<plat::UILabel> txtPos;
};
