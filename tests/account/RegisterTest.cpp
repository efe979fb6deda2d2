// Registration by phone and by user name, the chooser, the password change, and the SMS wait
// that the phone registration shares with the password reset.
#include <nlohmann/json.hpp>

#include "AccountFixture.h"
#include "account/register/AccountFormHooks.h"
#include "account/register/PasswordResetPanel.h"
#include "account/register/RegisterMobilePanel.h"
#include "account/register/RegisterPanel.h"
#include "account/register/ZhuCePanel.h"
#include "account/register/ZhuCeResetPanel.h"
#include "account/sdk/ADManager.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/TimeLine.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/ConfirmPanel.h"

namespace {

// Eleven digits, the length the phone forms accept; the tests drop or add one digit to get a
// refusal.
const char* const kPhone = "13800000000";

class RegisterTest : public SandboxAccountTest {
protected:
    RegisterTest() {
        AddStubPanel(1);   // the account panel
        AddStubPanel(-96); // the main screen
        // The hooks stand in for writing the config and marking the current login panel, so tests
        // can count saves and compare the object passed.
        AccountFormHooks::Get().saveConfig = [this] { ++saves; };
        AccountFormHooks::Get().setCurrentLogin = [this](plat::GameObject* go) { currentLogin = go; };
        // Both steps of the code request use this path and get this same reply. The codedata value
        // must come back in the second step's query. A test changes the answer by calling Reply
        // again for the path.
        Reply("/LoginMobileYanZheng", R"({"code":"yanzheng","state":"success","codedata":"tok123"})");
    }
    ~RegisterTest() override {
        // ADManager is a singleton, so a flag left on by one test would carry over into the next.
        ADManager::Instance().enable = false;
    }

    // The requests carry six characters of the key, starting at index 1. Computing the expected
    // sign through the same data pool keeps it in step with the key in use.
    std::string Sign(const std::string& text) { return game().dataPool->GetKey(text).substr(1, 6); }

    int saves = 0;
    plat::GameObject* currentLogin = nullptr;
};

TEST_F(RegisterTest, TheCodeRequestSendsBothStepsAndStartsTheSharedWait) {
    // Server time is in milliseconds while keyTime is in seconds: 1700000000000 becomes
    // 1700000000.
    game().dataPool->SetServerTime(1700000000000LL);
    auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
    ASSERT_TRUE(p);
    p->inputPhone->SetValue(kPhone);
    p->BtnClick(p->btnCode.Get());
    ASSERT_TRUE(WaitTip("验证码已发送，请等待短信"));
    const auto q = Queries("/LoginMobileYanZheng");
    ASSERT_EQ(q.size(), 2u);
    const std::string kt = "1700000000";
    // The first step signs the key time; the second signs the codedata it was given, here
    // "tok123", and repeats the same keyTime.
    EXPECT_EQ(q[0], std::string("MOBILE=") + kPhone + "&sign=" + Sign(kt) + "&keyTime=" + kt + "&operate=getcodedata");
    EXPECT_EQ(q[1], std::string("MOBILE=") + kPhone + "&keyTime=" + kt + "&operate=usecodedata&codedata=tok123&sign=" +
                        Sign("tok123"));

    // The same wait holds in the password reset panel, which checks the phone first.
    auto* reset = Open<PasswordResetPanel>(PANEL_ID::PasswordResetPanel);
    ASSERT_TRUE(reset);
    reset->inputPhone->SetValue("1380000000");
    reset->BtnClick(reset->btnYanZhengMa.Get());
    EXPECT_EQ(LastTip(), "手机号格式不正确");
    reset->inputPhone->SetValue(kPhone);
    Advance(30.0);
    reset->BtnClick(reset->btnYanZhengMa.Get());
    EXPECT_EQ(LastTip().substr(0, 2), "29"); // 60 - 30.0x seconds, cut toward zero
    // Still the two requests of the first panel: neither the ten-digit number nor the click during
    // the wait reached the server.
    EXPECT_EQ(RequestCount(), 2u);
}

TEST_F(RegisterTest, TheWaitEndsJustAfterSixtySeconds) {
    auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
    p->inputPhone->SetValue(kPhone);
    // The first request after start is allowed at once.
    EXPECT_LT(GameTimeNow(), 60.0f);
    p->BtnClick(p->btnCode.Get());
    ASSERT_TRUE(WaitTip("验证码已发送，请等待短信"));
    // Each row gives how long ago the last code was sent. The remainder is cut, not rounded: 60 -
    // 59.6 = 0.4 shows 0, and 60 - 30.5 = 29.5 shows 29. At exactly 60.0 the click is still
    // refused, so the elapsed time has to exceed sixty.
    struct Case {
        float ago;
        std::string tip; // empty: sent
    } cases[] = {{59.6f, "0秒后才能再次接收验证码"}, {60.0f, "0秒后才能再次接收验证码"}, {30.5f, "29秒后才能再次接收验证码"}};
    for (const Case& c : cases) {
        // Moving the stored stamp back is the same as waiting, without running the clock. The
        // stamp is in game-time seconds, not server time.
        game().dataPool->codeTime = GameTimeNow() - c.ago;
        p->BtnClick(p->btnCode.Get());
        EXPECT_EQ(LastTip(), c.tip) << c.ago;
    }
    EXPECT_EQ(RequestCount(), 2u);
    // Just past the limit the same click sends again, seen as a third request on top of the first
    // two.
    game().dataPool->codeTime = GameTimeNow() - 60.05f;
    p->BtnClick(p->btnCode.Get());
    ASSERT_TRUE(Pump([&] { return RequestCount() == 3u; }));
}

TEST_F(RegisterTest, PhoneChecksComeBeforeAnyRequest) {
    auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
    // One digit short and one too many, on either side of the accepted eleven.
    for (const std::string phone : {"1380000000", "138000000000"}) {
        p->inputPhone->SetValue(phone);
        p->BtnClick(p->btnCode.Get());
        EXPECT_EQ(LastTip(), "手机号输入有误");
    }
    p->inputPhone->SetValue("abcdefghijk"); // eleven characters is all that is checked
    p->BtnClick(p->btnCode.Get());
    ASSERT_TRUE(Pump([&] { return RequestCount() >= 1u; }));

    // The code field has not been filled, yet the message is about the password, so the form does
    // not stop at an empty code first.
    p->BtnClick(p->btnReg.Get());
    EXPECT_EQ(LastTip(), "密码不能为空");
    p->inputPassword->SetValue("abcdef");
    p->inputConfirm->SetValue("abcdeg");
    p->BtnClick(p->btnReg.Get());
    EXPECT_EQ(LastTip(), "密码与确认密码不同");
}

TEST_F(RegisterTest, AnUnknownCodeStateLeavesTheWaitOff) {
    // The unknown state does not hold back the second step, because the first reply still carries
    // codedata; two queries are expected.
    Reply("/LoginMobileYanZheng", R"({"code":"yanzheng","state":"busy","codedata":"tok"})");
    auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
    p->inputPhone->SetValue(kPhone);
    p->BtnClick(p->btnCode.Get());
    ASSERT_TRUE(Pump([&] { return Queries("/LoginMobileYanZheng").size() == 2u; }));
    // Time passes after the last request so that its reply can be handled before the stamp is
    // read.
    Advance(0.5);
    Pump([] { return true; });
    // The starting value of -60 lets the first click through: at game time 0.5 the elapsed time is
    // 60.5, over the sixty-second limit. A failed request must leave it there so the player can
    // retry at once.
    EXPECT_FLOAT_EQ(game().dataPool->codeTime, -60.0f);
}

TEST_F(RegisterTest, APhoneRegistrationSavesTheAccountOpensTheAccountPanelAndIsReported) {
    // The reply's password differs from the typed one on purpose: the config must end up with
    // "pw9", the server's value, not "secret&1".
    Reply("/LoginMobileCheck", R"({"code":"yanzhengcheck","state":"success","userName":"13800000000","passWord":"pw9"})");
    game().dataPool->SetServerTime(1700000000000LL);
    game().platId = PlatDefine::Plat_IOS_Offical; // a build with the attribution report
    game().clientVer = "1.2";
    ADManager::Instance().enable = true;
    // The chooser is open too, so the checks at the end can show that success closes it together
    // with the phone form.
    ui->Create(PANEL_ID::RegisterPanel);
    auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
    p->inputPhone->SetValue(kPhone);
    p->inputCode->SetValue("1234");
    // The ampersand has to be escaped as %26 in the query, or it would end the password field
    // early.
    p->inputPassword->SetValue("secret&1");
    p->inputConfirm->SetValue("secret&1");
    p->BtnClick(p->btnReg.Get());
    ASSERT_TRUE(WaitTip("注册成功"));
    EXPECT_EQ(Queries("/LoginMobileCheck")[0],
              "MOBILE=13800000000&CODE=1234&password=secret%261&sign=" + Sign("1700000000") + "&keyTime=1700000000");
    EXPECT_EQ(game().userName, kPhone);
    EXPECT_EQ(game().loginName, kPhone);
    EXPECT_EQ(game().dataPool->configVo.userName, kPhone);
    EXPECT_EQ(game().dataPool->configVo.password, "pw9");
    EXPECT_EQ(saves, 1);
    std::vector<std::string> reports;
    for (const auto& r : native().Requests())
        if (r.name == MobileMessageTool::Request_ADRegister) reports.push_back(r.text);
    // Exactly one report goes out, and its account name is the prefix 210009 followed directly by
    // the login name, here the phone number.
    EXPECT_EQ(reports, std::vector<std::string>{R"({"accountName":"21000913800000000","clientVer":"1.2"})"});
    // Panels are checked only after a second of game time, because the switch to the account panel
    // is not complete when the tip appears.
    Advance(1.0);
    EXPECT_TRUE(ui->HadOpenPanel(1));
    EXPECT_EQ(currentLogin, ui->GetPanelByIntId(1));
    EXPECT_FALSE(ui->HadOpenPanel(1175));
    EXPECT_FALSE(ui->HadOpenPanel(188));
}

TEST_F(RegisterTest, WithTheMainScreenOpenNoAccountPanelOpens) {
    Reply("/YouKePhoneCheck", R"({"code":"YouKePhoneCheck","state":"success","userName":"13800000000","passWord":"pw9"})");
    ui->Create(PANEL_ID::MainPanel);
    auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
    // A guest name turns the registration into a conversion: the request goes to /YouKePhoneCheck
    // instead of /LoginMobileCheck and carries nickName before the sign.
    p->CreateNickName("ten12345678vk");
    p->inputPhone->SetValue(kPhone);
    p->inputPassword->SetValue("secret1");
    p->inputConfirm->SetValue("secret1");
    p->BtnClick(p->btnReg.Get());
    ASSERT_TRUE(WaitTip("注册成功"));
    const auto q = Queries("/YouKePhoneCheck");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NE(q[0].find("&nickName=ten12345678vk&sign="), std::string::npos);
    // The same second passes as in the test above, so the missing account panel is not just one
    // that has yet to open.
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(1));
}

TEST_F(RegisterTest, PhoneRegistrationRefusals) {
    auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
    p->inputPhone->SetValue(kPhone);
    p->inputPassword->SetValue("secret1");
    p->inputConfirm->SetValue("secret1");
    // Each server state has its own tip. The form keeps its input after a refusal, which is why
    // the loop only swaps the reply and clicks again.
    const std::pair<std::string, std::string> cases[] = {
        {"hadUser", "验证码获取失败，手机号已存在"}, {"error", "验证码有误"}, {"nicknameerror", "游客账号有误"}};
    for (const auto& [state, tip] : cases) {
        Reply("/LoginMobileCheck", R"({"code":"yanzhengcheck","state":")" + state + R"("})");
        p->BtnClick(p->btnReg.Get());
        EXPECT_TRUE(WaitTip(tip)) << state;
    }
    // A refusal writes no config and leaves the form open for another try.
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(ui->HadOpenPanel(1175));
}

TEST_F(RegisterTest, PhonePasswordHints) {
    auto* p = Open<RegisterMobilePanel>(PANEL_ID::RegisterMobilePanel);
    // Calls the focus callback directly, with true for gaining and false for losing focus, since
    // no real input device is present.
    auto focus = [&](plat::Ref<plat::UIInput>& in, bool on) { in->onFocus(on); };
    focus(p->inputPassword, true);
    EXPECT_TRUE(p->txtWarn1->gameObject()->activeSelf());
    EXPECT_EQ(p->txtWarn1->text(), "为您的账号设置6~15位的密码");
    // Five characters is one short of the minimum; the six set further down clear the length
    // warning.
    p->inputPassword->SetValue("12345");
    focus(p->inputPassword, false);
    EXPECT_EQ(p->txtWarn1->text(), "密码长度不足");
    EXPECT_TRUE(p->txtWarn2->gameObject()->activeSelf()); // differs from the empty repeat
    p->inputPassword->SetValue("123456");
    focus(p->inputPassword, false);
    EXPECT_FALSE(p->txtWarn1->gameObject()->activeSelf());
    // Entering the repeat field hides its warning even though the field is still empty; the
    // comparison is made on leaving it.
    focus(p->inputConfirm, true);
    EXPECT_FALSE(p->txtWarn2->gameObject()->activeSelf());
    p->inputConfirm->SetValue("123456");
    focus(p->inputConfirm, false);
    EXPECT_FALSE(p->txtWarn2->gameObject()->activeSelf());
}

TEST_F(RegisterTest, UserNameChecksInOrder) {
    auto* p = Open<ZhuCePanel>(PANEL_ID::ZhuCePanel);
    ASSERT_TRUE(p);
    // Rows follow the order of the checks, and most early rows have later faults as well. "a b"
    // also lacks a password, yet the name is reported, because the first failure wins. The last
    // row is fully valid and gives an empty string.
    struct Case {
        std::string name, password, confirm, tip;
    } cases[] = {
        {"", "", "", "用户名不能为空"},
        {"a b", "", "", "用户名中不能含有空格"},
        {"ab张", "", "", "用户名中不能含有中文"},
        {"ab，", "", "", "用户名中不能含有标点符号"},
        {"Ab_09", "", "", "密码不能为空"},
        {"Ab_09", "12345", "12345", "密码长度不足"},
        {"Ab_09", "123456", "123457", "密码与确认密码不同"},
        {"Ab_09", "123456", "123456", ""},
    };
    for (const Case& c : cases) {
        p->inputUserName->SetValue(c.name);
        p->inputPassword->SetValue(c.password);
        p->inputConfirm->SetValue(c.confirm);
        // Check returns the message instead of showing it, so no click or request is needed here.
        EXPECT_EQ(p->Check(), c.tip) << c.name;
    }
}

TEST_F(RegisterTest, UserNameRegistrationAndGuestConversion) {
    Reply("/", R"({"code":"reg","state":"success","userName":"Ab_09","passWord":"pw1"})");
    auto* p = Open<ZhuCePanel>(PANEL_ID::ZhuCePanel);
    p->inputUserName->SetValue("Ab_09");
    p->inputPassword->SetValue("123456");
    p->inputConfirm->SetValue("123456");
    p->BtnClick(p->btnZhuChe.Get());
    ASSERT_TRUE(WaitTip("注册成功"));
    // rfind with position 0 is a prefix test; the value of the sign is left out of the comparison.
    EXPECT_EQ(Queries("/")[0].rfind("nickName=Ab_09&password=123456&quickReg=reg&sign=", 0), 0u) << Queries("/")[0];
    EXPECT_EQ(game().dataPool->configVo.userName, "Ab_09");
    // As with the phone form, the password kept is the server's "pw1", not the typed "123456".
    EXPECT_EQ(game().dataPool->configVo.password, "pw1");
    EXPECT_EQ(saves, 0); // not written here
    Advance(1.0);
    EXPECT_TRUE(ui->HadOpenPanel(1));
    EXPECT_FALSE(ui->HadOpenPanel(16));

    Reply("/YouKeZhangHaoCheck", R"({"code":"YouKeZhangHaoCheck","state":"nicknameerror"})");
    // Opened again for the second case, and p is replaced, since the old pointer belongs to the
    // form whose registration has finished.
    p = Open<ZhuCePanel>(PANEL_ID::ZhuCePanel);
    // With a guest name the same button posts to /YouKeZhangHaoCheck and adds the old name as
    // oldnickName, while the new name still goes in as usual.
    p->CreateNickName("ten12345678vk");
    p->inputUserName->SetValue("Ab_10");
    p->inputPassword->SetValue("123456");
    p->inputConfirm->SetValue("123456");
    p->BtnClick(p->btnZhuChe.Get());
    ASSERT_TRUE(WaitTip("游客账号不存在"));
    EXPECT_NE(Queries("/YouKeZhangHaoCheck")[0].find("&quickReg=reg&oldnickName=ten12345678vk&sign="), std::string::npos);
    // The state "taken" is reported as a user name already in use, whereas nicknameerror above
    // blames the guest account.
    Reply("/YouKeZhangHaoCheck", R"({"code":"YouKeZhangHaoCheck","state":"taken"})");
    p->BtnClick(p->btnZhuChe.Get());
    ASSERT_TRUE(WaitTip("注册失败，用户名已存在"));
}

TEST_F(RegisterTest, TheChooserLeadsToEachWayIn) {
    AddStubPanel(192);
    auto* p = Open<RegisterPanel>(PANEL_ID::RegisterPanel);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->btnCloseBg->activeSelf()); // no saved account: no way round it
    p->BtnClick(p->btnRegMobile.Get());
    EXPECT_TRUE(ui->HadOpenPanel(1175));
    p->BtnClick(p->btnVisitorLogin.Get());
    ASSERT_TRUE(ui->HasConfirmPanel());
    EXPECT_EQ(ui->nowConfirmPanel->txtDesc->text(), "上一个游客账号将被覆盖，并且无法找回，是否确认？");
    // The guest way in first asks about overwriting the previous guest account; the panel behind
    // it is checked only after OK is pressed and a second has passed.
    ui->nowConfirmPanel->BtnClick(ui->nowConfirmPanel->btnOK.Get());
    Advance(1.0);
    EXPECT_TRUE(ui->HadOpenPanel(192));
    EXPECT_FALSE(ui->HadOpenPanel(188));

    // Set before the panel is opened again, so that the opening sees a saved account and offers
    // the close area.
    game().dataPool->configVo.userName = "someone";
    p = Open<RegisterPanel>(PANEL_ID::RegisterPanel);
    EXPECT_TRUE(p->btnCloseBg->activeSelf());
    p->BtnClick(p->btnLogin.Get());
    Advance(1.0);
    EXPECT_TRUE(ui->HadOpenPanel(1));
    EXPECT_FALSE(ui->HadOpenPanel(188));
}

TEST_F(RegisterTest, PasswordChangeSignsWithTheDefaultKey) {
    game().dataPool->SetServerTime(1700000000000LL);
    // A session key different from the default makes the test meaningful: a sign made with the
    // session key would not match the expected one.
    game().dataPool->key = "sessionkey";
    game().userName = "Ab_09";
    Reply("/ChangePassWord", R"({"code":"ChangePassWord","state":"success","userName":"Ab_09","passWord":"new123"})");
    auto* p = Open<ZhuCeResetPanel>(PANEL_ID::ZhuCeResetPanel);
    ASSERT_TRUE(p);
    // Length is judged before equality: "12345" twice matches but is too short, while "123456"
    // against "1234567" is long enough and fails on the repeat. The old password is still empty
    // here and is not what gets reported.
    struct Case {
        std::string fresh, confirm, tip;
    } cases[] = {{"", "", "新密码不能为空"}, {"12345", "12345", "密码长度不足"}, {"123456", "1234567", "密码与确认密码不同"}};
    for (const Case& c : cases) {
        p->txtPassWord->SetValue(c.fresh);
        p->txtPasswordConfirm->SetValue(c.confirm);
        p->BtnClick(p->btnZhuChe.Get());
        EXPECT_EQ(LastTip(), c.tip);
    }
    p->txtOld->SetValue("old");
    p->txtPassWord->SetValue("new123");
    p->txtPasswordConfirm->SetValue("new123");
    p->BtnClick(p->btnZhuChe.Get());
    ASSERT_TRUE(WaitTip("密码修改成功"));
    const std::string kt = "1700000000";
    // Built from the default key and the time in seconds, with two empty strings, then cut to the
    // same six characters as other signs.
    const std::string sign =
        game().dataPool->GetLoginKey(game().dataPool->defaultKey, 1700000000LL, "", "").substr(1, 6);
    EXPECT_EQ(Queries("/ChangePassWord")[0],
              "nickName=Ab_09&password=old&password2=new123&sign=" + sign + "&keyTime=" + kt);
    EXPECT_EQ(game().dataPool->configVo.password, "new123");
    EXPECT_EQ(game().dataPool->roleName, "Ab_09");
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(215));
}

TEST_F(RegisterTest, PasswordChangeHintsAndRefusal) {
    game().userName = "Ab_09";
    Reply("/ChangePassWord", R"({"code":"ChangePassWord","state":"fail"})");
    auto* p = Open<ZhuCeResetPanel>(PANEL_ID::ZhuCeResetPanel);
    // Five characters against an empty repeat break both rules at once, so both warnings show.
    p->txtPassWord->SetValue("12345");
    p->txtPassWord->onFocus(false);
    EXPECT_EQ(p->txtWarn1->text(), "密码长度不能小于六位");
    EXPECT_TRUE(p->txtWarn2->gameObject()->activeSelf());
    p->txtPassWord->SetValue("123456");
    p->txtPasswordConfirm->SetValue("123456");
    p->txtPassWord->onFocus(false);
    EXPECT_FALSE(p->txtWarn1->gameObject()->activeSelf());
    EXPECT_TRUE(p->txtWarn2->gameObject()->activeSelf()); // nothing hides it again
    p->BtnClick(p->btnZhuChe.Get());
    ASSERT_TRUE(WaitTip("旧密码不正确"));
    // Without a signed-in user name the button does nothing visible. The tips are cleared first so
    // that the earlier refusal is not counted.
    game().userName.clear();
    ui->tips.clear();
    p->BtnClick(p->btnZhuChe.Get());
    EXPECT_TRUE(ui->tips.empty());
}

} // namespace
