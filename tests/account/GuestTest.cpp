// Guest accounts: making one, signing in with it or binding it at once to a QQ account.
#include <nlohmann/json.hpp>

#include "AccountFixture.h"
#include "account/register/AccountFormHooks.h"
#include "account/register/VisitorConfirmPanel.h"
#include "account/register/VisitorLoginPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "platform/runtime/GameObject.h"

namespace {

class GuestTest : public SandboxAccountTest {
protected:
    GuestTest() {
        for (int id : {1, 18, 19, -96, 59}) AddStubPanel(id);
        AccountFormHooks::Get().saveConfig = [this] { ++saves; };
        AccountFormHooks::Get().changeUserName = [this](plat::GameObject*, const std::string& u, const std::string& pw) {
            filled = u + "/" + pw;
        };
        Reply("/YouKeReg", R"({"code":"YouKeReg","state":"success","userName":"ten12345678vk","passWord":"gpw"})");
        GameSettings::Instance().Set("openIdPassword", "\"135790\"");
    }

    int saves = 0;
    std::string filled;
};

TEST_F(GuestTest, ANewGuestSignsInFromTheAccountPanel) {
    ui->Create(PANEL_ID::NewLoginPanel);
    auto* p = Open<VisitorConfirmPanel>(PANEL_ID::VisitorConfirmPanel);
    ASSERT_TRUE(p);
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(18)); // it stands in for the sign-in screen
    p->BtnClick(p->btnVisitorLogin.Get());
    ASSERT_TRUE(WaitTip("注册成功"));
    const auto q = Queries("/YouKeReg");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].rfind("sign=", 0), 0u);
    EXPECT_NE(q[0].find("&keyTime="), std::string::npos);
    EXPECT_EQ(filled, "ten12345678vk/gpw");
    Advance(1.0);
    EXPECT_TRUE(ui->HadOpenPanel(1));
    EXPECT_FALSE(ui->HadOpenPanel(192));
    EXPECT_FALSE(ui->HadOpenPanel(18));
}

TEST_F(GuestTest, ClosingTheGuestPanelBringsTheSignInScreenBack) {
    auto* p = Open<VisitorConfirmPanel>(PANEL_ID::VisitorConfirmPanel);
    p->ClickCloseBg(nullptr);
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(192));
    EXPECT_TRUE(ui->HadOpenPanel(18));
}

TEST_F(GuestTest, AGuestBoundToQQAtOnceEndsOnTheServerPanel) {
    Reply("/YouKeZhangHaoCheck",
          R"({"code":"YouKeZhangHaoCheck","state":"success","userName":"qqopenid_OID7","passWord":"135790"})");
    auto* p = Open<VisitorConfirmPanel>(PANEL_ID::VisitorConfirmPanel);
    p->BtnClick(p->btnFill.Get());
    ASSERT_TRUE(WaitTip("注册成功"));
    Frame();
    ASSERT_TRUE(ui->HadOpenPanel(1091));
    EXPECT_TRUE(ui->HadOpenPanel(192)); // stays beneath the binding panel
    auto* bind = ui->GetPanelById(PANEL_ID::VisitorLoginPanel)->GetComponent<VisitorLoginPanel>();
    EXPECT_EQ(bind->nickName, "ten12345678vk");
    EXPECT_EQ(bind->txtNow->text(), "ten12345678vk");

    bind->BtnClick(bind->btnRegQQ.Get());
    ASSERT_FALSE(native().Requests().empty());
    EXPECT_EQ(native().Requests().back().name, "QQLogin");
    game().evt->CallEvent(GameEventTypeDefine::OnQQLogin, EventParam(std::string("OID7")));
    ASSERT_TRUE(WaitTip("绑定成功！"));
    EXPECT_EQ(Queries("/YouKeZhangHaoCheck")[0].rfind(
                  "nickName=qqopenid_OID7&password=135790&quickReg=reg&oldnickName=ten12345678vk&sign=", 0),
              0u);
    EXPECT_EQ(game().loginName, "qqopenid_OID7");
    EXPECT_EQ(game().openId, "qqopenid_OID7");
    EXPECT_EQ(game().dataPool->configVo.openId, "qqopenid_OID7");
    EXPECT_EQ(game().dataPool->configVo.password, "135790");
    EXPECT_EQ(game().dataPool->roleName, "qqopenid_OID7");
    EXPECT_EQ(saves, 1);
    Advance(1.0);
    EXPECT_TRUE(ui->HadOpenPanel(19));
    EXPECT_FALSE(ui->HadOpenPanel(1091));
    EXPECT_FALSE(ui->HadOpenPanel(192));
}

TEST_F(GuestTest, BindingInTheMainSceneOpensNoLoginScreenAndARefusalSaysSo) {
    ui->Create(PANEL_ID::MainPanel);
    auto* bind = Open<VisitorLoginPanel>(PANEL_ID::VisitorLoginPanel);
    bind->CreateNickName("ten12345678vk");
    Reply("/YouKeZhangHaoCheck", R"({"code":"reg","state":"bound"})");
    game().evt->CallEvent(GameEventTypeDefine::OnWeixinLogin, EventParam(std::string("W1")));
    ASSERT_TRUE(WaitTip("该账号已绑定！"));
    EXPECT_TRUE(ui->HadOpenPanel(1091));
    Reply("/YouKeZhangHaoCheck", R"({"code":"reg","state":"success","userName":"weixinopenid_W1","passWord":"135790"})");
    game().evt->CallEvent(GameEventTypeDefine::OnWeixinLogin, EventParam(std::string("W1")));
    ASSERT_TRUE(WaitTip("绑定成功！"));
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(19));
    EXPECT_FALSE(ui->HadOpenPanel(1091));
}

TEST_F(GuestTest, TheBindButtonsStackFromTheTop) {
    for (bool qq : {true, false}) {
        game().ifQQinstalled = qq;
        game().ifWeiXinInstalled = true;
        auto* bind = Open<VisitorLoginPanel>(PANEL_ID::VisitorLoginPanel);
        ASSERT_TRUE(bind);
        plat::GameObject* top = qq ? bind->btnRegQQ.Get() : bind->btnRegWeixin.Get();
        EXPECT_TRUE(top->activeSelf());
        EXPECT_EQ(top->localPosition().y, 0.0f);
        EXPECT_EQ(bind->btnRegQQ->activeSelf(), qq);
        const float below = qq ? -192.0f : -96.0f;
        EXPECT_EQ(bind->btnRegMobile->localPosition().y, below);
        ui->Destroy(PANEL_ID::VisitorLoginPanel);
        Advance(1.0);
    }
}

} // namespace
