/*
 * Declares a panel with three text inputs, a button and two warning labels for changing a
 * password. The request runs as a plat::Task and its answer arrives as a LoginReply, a type that
 * needs only a forward declaration here.
 */
#pragma once
#include <string>

#include "platform/runtime/Task.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class LoginReply;

// The password change of the signed-in account.
class ZhuCeResetPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuCeResetPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void BtnClick(plat::GameObject* obj);
    void InputSelect(plat::GameObject* obj, bool status);

    plat::Ref<plat::UIInput> txtOld, txtPassWord, txtPasswordConfirm;
    plat::Ref<plat::GameObject> btnZhuChe;
    plat::Ref<plat::UILabel> txtWarn1, txtWarn2;

private:
    plat::Task SendPkt(std::string url);
    void OnReply(const LoginReply& reply);
};
