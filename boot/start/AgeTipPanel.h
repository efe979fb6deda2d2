#pragma once
#include "ui/panels/BasePanel.h"

// The age tip (panel 1912): its button opens the age-rating detail (panel 1913).
class AgeTipPanel : public BasePanel {
public:
    PLAT_COMPONENT(AgeTipPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnTip;
};
