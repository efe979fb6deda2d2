// Password reset by SMS: the code request's answer and the reset's answer.
#include "AccountFixture.h"
#include "account/register/AccountFormHooks.h"
#include "account/register/PasswordResetPanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/runtime/GameObject.h"

namespace {

// Opens the reset panel above a login panel and catches what a successful reset hands back. The
// account form is reached only through the changeUserName hook, which here records the target
// panel and the name and password.
class PasswordResetTest : public SandboxAccountTest {
protected:
    PasswordResetTest() {
        AddStubPanel(1);
        AccountFormHooks::Get().changeUserName = [this](plat::GameObject* go, const std::string& u, const std::string& pw) {
            filledPanel = go;
            filled = u + "/" + pw;
        };
        // Must exist before a reset succeeds, because it is the panel that gets filled.
        ui->Create(PANEL_ID::LoginPanel);
        panel = Open<PasswordResetPanel>(PANEL_ID::PasswordResetPanel);
        panel->inputPhone->SetValue("13800000000");
    }

    PasswordResetPanel* panel = nullptr;
    plat::GameObject* filledPanel = nullptr;
    std::string filled;
};

TEST_F(PasswordResetTest, OnlyACodeReportedSentStartsTheWait) {
    // The reply carries codedata just like a successful one, so the state alone has to decide. The
    // server's reason is shown as the tip.
    Reply("/FindMobileMiMa", R"({"code":"find","state":"toomany","codedata":"tok","reason":"今日发送次数已达上限"})");
    panel->BtnClick(panel->btnYanZhengMa.Get());
    ASSERT_TRUE(WaitTip("今日发送次数已达上限"));
    EXPECT_EQ(Queries("/FindMobileMiMa").size(), 2u);
    // -60 means no wait is running: with a wait of 60 seconds it ended at time 0.
    EXPECT_FLOAT_EQ(game().dataPool->codeTime, -60.0f);

    Reply("/FindMobileMiMa", R"({"code":"find","state":"success","codedata":"tok"})");
    panel->BtnClick(panel->btnYanZhengMa.Get());
    ASSERT_TRUE(WaitTip("验证码已发送"));
    EXPECT_GT(game().dataPool->codeTime, -60.0f);
    // The second click falls inside the 60 seconds and is answered with a tip.
    panel->BtnClick(panel->btnYanZhengMa.Get());
    EXPECT_EQ(LastTip(), "60秒后才能再次接收验证码");
}

TEST_F(PasswordResetTest, AResetFillsTheAccountPanelAndARefusalBlamesTheCode) {
    panel->inputPassword->SetValue("newpw1");
    // The confirmation is still empty, so the panel answers by itself with a tip.
    panel->BtnClick(panel->btnReg.Get());
    EXPECT_EQ(LastTip(), "密码与确认密码不同");
    panel->inputConfirm->SetValue("newpw1");
    Reply("/FindMobileCheck", R"({"code":"findcheck","state":"error"})");
    panel->BtnClick(panel->btnReg.Get()); // an empty code is sent as it is
    ASSERT_TRUE(WaitTip("验证码有误"));
    // rfind with position 0 is a prefix test: it fixes the order and the values of the parameters
    // but leaves the signature open.
    EXPECT_EQ(Queries("/FindMobileCheck")[0].rfind("MOBILE=13800000000&CODE=&password=newpw1&sign=", 0), 0u);

    Reply("/FindMobileCheck", R"({"code":"findcheck","state":"success","userName":"13800000000","passWord":"newpw1"})");
    panel->inputCode->SetValue("4321");
    panel->BtnClick(panel->btnReg.Get());
    ASSERT_TRUE(WaitTip("修改密码成功"));
    EXPECT_EQ(filled, "13800000000/newpw1");
    EXPECT_EQ(filledPanel, ui->GetPanelById(PANEL_ID::LoginPanel));
    // The panel does not have to be gone at once; a second is allowed for closing.
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(190));
}

TEST_F(PasswordResetTest, ATransportErrorIsShownAsATip) {
    // Port 1 on the local machine is expected to refuse the connection. The wording of the error
    // is not fixed, so the test only asks for some text and for the panel to stay open for another
    // try.
    GameSettings::Instance().Set("loginUrl", "\"http://127.0.0.1:1\"");
    panel->inputPassword->SetValue("newpw1");
    panel->inputConfirm->SetValue("newpw1");
    panel->BtnClick(panel->btnReg.Get());
    ASSERT_TRUE(Pump([&] { return !ui->tips.empty(); }));
    EXPECT_FALSE(LastTip().empty());
    EXPECT_TRUE(ui->HadOpenPanel(190));
}

} // namespace
