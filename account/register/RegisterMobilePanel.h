#pragma once
#include <string>

#include "platform/runtime/Task.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class LoginReply;

// Registration under a phone number confirmed by an SMS code; with `nickName` set it turns that
// guest account into a phone account instead.
class RegisterMobilePanel : public BasePanel {
public:
    PLAT_COMPONENT(RegisterMobilePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void CreateNickName(const std::string& nm) { nickName = nm; }
    void BtnClick(plat::GameObject* obj);
    void InputSelect(plat::GameObject* obj, bool status);

    plat::Ref<plat::UIInput> inputPhone, inputCode, inputPassword, inputConfirm;
    plat::Ref<plat::GameObject> btnCode, btnReg;
    plat::Ref<plat::UILabel> txtWarn1, txtWarn2;
    std::string codedate;
    std::string nickName;

private:
    plat::Task PasswordResetGetCode1(std::string url);
    void PasswordResetGetCode2();
    plat::Task SendPkt(std::string url);
    void OnReply(const LoginReply& reply);
    void OnRegistered(const LoginReply& reply);
    void ShowWarn2IfDiffers();
};
