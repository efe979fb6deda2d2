#pragma once
#include <string>

#include "platform/runtime/Task.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class LoginReply;

// Registration under a user name and password; with `nickName` set it turns that guest account
// into a user-name account instead.
class ZhuCePanel : public BasePanel {
public:
    PLAT_COMPONENT(ZhuCePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void CreateNickName(const std::string& nm) { nickName = nm; }
    void BtnClick(plat::GameObject* goObj);
    void InputSelect(plat::GameObject* obj, bool status);
    // The first rule the inputs break, as its tip; empty when the request may go.
    std::string Check() const;

    plat::Ref<plat::UIInput> inputUserName, inputPassword, inputConfirm;
    plat::Ref<plat::GameObject> btnZhuChe;
    plat::Ref<plat::UILabel> txtWarn1, txtWarn2;
    std::string nickName;

private:
    plat::Task SendPkt(std::string url);
    void OnReply(const LoginReply& reply);
};
