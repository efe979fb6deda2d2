#pragma once
#include "ui/panels/BasePanel.h"

class SelectGroup;

// The approval setting (1121): one option by index; saving sends it and the panel stays.
class ZuDuiShenHePanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiShenHePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> btnSave;
};
