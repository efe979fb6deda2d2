#pragma once
#include <string>

#include "account/register/SmsCodePanel.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"

// Registration under a phone number confirmed by an SMS code; with `nickName` set it turns that
// guest account into a phone account instead.
class RegisterMobilePanel : public SmsCodePanel {
public:
    PLAT_COMPONENT(RegisterMobilePanel)
    RegisterMobilePanel();

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void CreateNickName(const std::string& nm) { nickName = nm; }
    void BtnClick(plat::GameObject* obj);
    void InputSelect(plat::GameObject* obj, bool status);

    plat::Ref<plat::UIInput> inputCode, inputPassword, inputConfirm;
    plat::Ref<plat::GameObject> btnCode, btnReg;
    plat::Ref<plat::UILabel> txtWarn1, txtWarn2;
    std::string nickName;

private:
    void OnReply(const LoginReply& reply) override;
    void OnRegistered(const LoginReply& reply);
    void ShowWarn2IfDiffers();
};
