#pragma once
#include "ui/panels/BasePanel.h"

// The notice once the idle campaign passes level 400 (341); its button takes the main screen to
// the main role's hero page.
class ShiFaLv100Panel : public BasePanel {
public:
    PLAT_COMPONENT(ShiFaLv100Panel)
    void Fields(plat::FieldVisitor& v) override;
    void BtnClick(plat::GameObject* button);

    plat::Ref<plat::GameObject> btnOK;

protected:
    void Start() override;
};
