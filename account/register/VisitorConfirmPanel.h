#pragma once
#include <string>

#include "platform/runtime/Task.h"
#include "ui/panels/BasePanel.h"

class LoginReply;

// Makes a new guest account; the player then signs in with it or goes straight on to binding
// it. While open it stands in for the sign-in screen, which comes back when it is closed.
class VisitorConfirmPanel : public BasePanel {
public:
    PLAT_COMPONENT(VisitorConfirmPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ClosePanel() override;

    void BtnClick(plat::GameObject* obj);

    plat::Ref<plat::GameObject> btnVisitorLogin, btnFill, btnRegMobile, btnRegNormal;
    std::string nickName;
    std::string passward;
    bool ifFill = false;

private:
    plat::Task SendPkt(std::string url);
    void OnReply(const LoginReply& reply);
};
