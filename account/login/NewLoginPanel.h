#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Task.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"
#include "ui/widgets/SelfCheckBox.h"

class LoginReply;

// The way in (panel 18): QQ, WeChat, a channel SDK, the account panel or a guest account.
// Outside sign-ins are open ids, signed in (and registered when new) by this panel itself.
class NewLoginPanel : public BasePanel {
public:
    PLAT_COMPONENT(NewLoginPanel)

    void Fields(plat::FieldVisitor& v) override;

    void SetQuDaoLogin();
    void OnQQLogin(const EventParam& id);
    void OnWeixinLogin(const EventParam& id);
    void OnLeWanLogin(const EventParam& userId);
    void OnRedovEdaLogin(const EventParam& userId);
    void OnQuDaoLogin(const EventParam& userinfo);
    void SendAuthPkt(const std::string& channelId, const std::string& userId, const std::string& sess);
    void SendLoginPkt(const std::string& nickName, const std::string& password, const std::string& quickReg);
    void BtnClick(plat::GameObject* go);

    // The open id of a channel-aggregator account from the token check's "data".
    static std::string QuDaoOpenId(const std::string& channelId, const std::string& thirdId,
                                   const std::string& mappingId);

    std::string openid; // the default open id of test builds (a setting)
    plat::Ref<plat::GameObject> btnYouKe, btnLogin, btnQQLogin, btnWeixinLogin;
    plat::Ref<plat::UISprite> container; // the column the sign-in buttons stack in
    plat::Ref<plat::GameObject> objLogin, btnQuDaoLogin, groupAgreement;
    plat::Ref<SelfCheckBox> checkAgreement;
    plat::Ref<plat::GameObject> btnAgreement, btnPrivateRule;
    std::string qudaoAuthURL;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void SignInWithOpenId(const std::string& id);
    bool AgreementMissing();
    void StackButtons();
    plat::Task SendPkt(std::string url);
    plat::Task SendAuth(std::string token);
    void OnSignedIn(const LoginReply& reply);
    void OnRegistered(const LoginReply& reply);
    bool listening_ = false;
};
