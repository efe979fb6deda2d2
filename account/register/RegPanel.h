#pragma once
#include "platform/widgets/UIInput.h"
#include "ui/panels/BasePanel.h"

// An older user-name form that screen templates still carry: it registers through the login
// flow's sign-in command.
class RegPanel : public BasePanel {
public:
    PLAT_COMPONENT(RegPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* goObj);

    plat::Ref<plat::UIInput> txtUserName, txtPassword, txtPasswordConfirm;
    plat::Ref<plat::GameObject> btnOK, btnClose;
};
