// Every screen that asks the account server reads its reply by one rule: an HTTP error status is
// a failed request shown as "HTTP nnn", while a 200 reply that refuses shows the screen's own text.
#include <functional>

#include "FixedReplyPeer.h"
#include "LoginFixture.h"
#include "account/register/PasswordResetPanel.h"
#include "account/register/RegisterMobilePanel.h"
#include "account/register/VisitorConfirmPanel.h"
#include "account/register/ZhuCePanel.h"
#include "core/GameSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIInput.h"

namespace {

class AccountReplyTest : public LoginFixture {
protected:
    AccountReplyTest() { GameSettings::Instance().Set("loginUrl", "\"" + peer.Url() + "\""); }

    template <class P>
    P* Open(PANEL_ID id) {
        plat::GameObject* go = manager->Create(id);
        Frame(0.0);
        return go ? go->GetComponent<P>() : nullptr;
    }

    FixedReplyPeer peer;
};

TEST_F(AccountReplyTest, AnErrorStatusIsAFailedRequestOnEveryScreen) {
    struct Screen {
        const char* name;
        std::function<void()> ask;
        const char* refusal; // a 200 reply that says no
        const char* tip;     // the screen's own text for it; none for the guest account
    };
    const Screen screens[] = {
        {"sign-in", [&] { manager->SendLoginPkt("player1", "pass1234", "login"); },
         R"({"code":"login","state":"error"})", "账号密码错误"},
        {"registration",
         [&] {
             auto* p = Open<ZhuCePanel>(PANEL_ID::ZhuCePanel);
             p->inputUserName->SetValue("Ab_09");
             p->inputPassword->SetValue("123456");
             p->inputConfirm->SetValue("123456");
             p->BtnClick(p->btnZhuChe.Get());
         },
         R"({"code":"reg","state":"taken"})", "注册失败，用户名已存在"},
        {"guest",
         [&] {
             auto* p = Open<VisitorConfirmPanel>(PANEL_ID::VisitorConfirmPanel);
             p->BtnClick(p->btnVisitorLogin.Get());
         },
         R"({"code":"YouKeReg","state":"error"})", ""},
        {"sms code",
         [&] {
             auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
             p->inputPhone->SetValue("13800000000");
             p->BtnClick(p->btnCode.Get());
         },
         R"({"code":"yanzheng","state":"hadUser","codedata":"tok"})", "该手机已注册"},
        {"password reset",
         [&] {
             auto* p = Open<PasswordResetPanel>(PANEL_ID::PasswordResetPanel);
             p->inputPhone->SetValue("13800000000");
             p->inputPassword->SetValue("newpw1");
             p->inputConfirm->SetValue("newpw1");
             p->BtnClick(p->btnReg.Get());
         },
         R"({"code":"findcheck","state":"error"})", "验证码有误"},
    };
    for (const Screen& s : screens) {
        struct Reply {
            int status;
            std::string body, tip;
        } replies[] = {
            {503, R"({"code":"login","state":"success"})", "HTTP 503"}, // an error page's body is not read
            {404, "no such page", "HTTP 404"},
            {200, s.refusal, s.tip},
        };
        for (const Reply& r : replies) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(r.status));
            peer.Set(r.status, r.body);
            const size_t asked = sb->AccountRequests().size();
            const int served = peer.Served();
            manager->tips.clear();
            s.ask();
            if (r.tip.empty()) {
                // No tip to wait for: once answered, a failed request after it marks where its
                // handling ended.
                ASSERT_TRUE(Pump([&] { return peer.Served() > served; }));
                peer.Set(503, "");
                s.ask();
                ASSERT_TRUE(Pump([&] { return !manager->tips.empty(); }));
                EXPECT_EQ(manager->tips, std::vector<std::string>{"HTTP 503"});
            } else {
                // A reply to the case before may still land first under load; the case's own tip
                // must come, and come last.
                ASSERT_TRUE(Pump([&] {
                    return std::find(manager->tips.begin(), manager->tips.end(), r.tip) != manager->tips.end();
                }));
                EXPECT_EQ(manager->tips.back(), r.tip);
            }
            EXPECT_EQ(sb->AccountRequests().size(), asked); // the sandbox was not asked
        }
    }
}

} // namespace
