#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

// The registration chooser: phone, user name, sign in, or a new guest account.
class RegisterPanel : public BasePanel {
public:
    PLAT_COMPONENT(RegisterPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void BtnClick(plat::GameObject* btn);
    // The OK of the guest warning.
    void Confirm(const EventParam& obj);

    plat::Ref<plat::GameObject> btnRegMobile, btnRegNormal, btnLogin, btnVisitorLogin;
};
