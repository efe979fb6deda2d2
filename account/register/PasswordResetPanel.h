#pragma once
#include <string>

#include "account/register/SmsCodePanel.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"

// A new password for a phone account, confirmed by an SMS code; on success the account panel
// gets the account's name and new password, ready to sign in.
class PasswordResetPanel : public SmsCodePanel {
public:
    PLAT_COMPONENT(PasswordResetPanel)
    PasswordResetPanel();

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void BtnClick(plat::GameObject* obj);
    void InputSelect(plat::GameObject* obj, bool status);

    plat::Ref<plat::UIInput> inputCode, inputPassword, inputConfirm;
    plat::Ref<plat::GameObject> btnYanZhengMa, btnReg;
    plat::Ref<plat::UILabel> txtWarn1, txtWarn2;

private:
    void OnReply(const LoginReply& reply) override;
};
