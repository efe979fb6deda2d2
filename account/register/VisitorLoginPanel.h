#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Task.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/VisitorLoginArgs.h"

class LoginReply;

// Binds the current guest account to a phone number, a WeChat or a QQ account.
class VisitorLoginPanel : public BasePanel {
public:
    PLAT_COMPONENT(VisitorLoginPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void CreateNickName(const std::string& nm);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const VisitorLoginArgs& record);
    void BtnClick(plat::GameObject* obj);
    void OnQQLogin(const EventParam& obj);
    void OnWeixinLogin(const EventParam& obj);
    // The binding request; it always registers ("reg"), whatever `quickReg` says.
    void SendLoginPkt(const std::string& newName, const std::string& password, const std::string& quickReg);

    plat::Ref<plat::GameObject> btnRegMobile, btnRegWeixin, btnRegQQ;
    plat::Ref<plat::UILabel> txtNow;
    std::string nickName;

protected:
    void OnDestroyed() override;

private:
    plat::Task SendPkt(std::string url);
    void OnReply(const LoginReply& reply);
    void Layout();
    bool listening_ = false;
};
