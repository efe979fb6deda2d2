#pragma once
#include <string>

#include "platform/runtime/Task.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class LoginReply;

// A new password for a phone account, confirmed by an SMS code; on success the account panel
// gets the account's name and new password, ready to sign in.
class PasswordResetPanel : public BasePanel {
public:
    PLAT_COMPONENT(PasswordResetPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void BtnClick(plat::GameObject* obj);
    void InputSelect(plat::GameObject* obj, bool status);

    plat::Ref<plat::UIInput> inputPhone, inputCode, inputPassword, inputConfirm;
    plat::Ref<plat::GameObject> btnYanZhengMa, btnReg;
    plat::Ref<plat::UILabel> txtWarn1, txtWarn2;
    std::string codedate;

private:
    plat::Task PasswordResetGetCode1(std::string url);
    void PasswordResetGetCode2();
    plat::Task SendPkt(std::string url);
    void OnReply(const LoginReply& reply);
};
