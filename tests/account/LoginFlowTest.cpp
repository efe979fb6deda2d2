// The road from a sign-in to the game server, against the sandbox's account and game servers.
#include "LoginFixture.h"

#include "account/login/Login.h"
#include "account/login/LoginPanel2.h"
#include "account/login/NewLoginPanel.h"
#include "core/GameSettings.h"
#include "core/SDKManager.h"
#include "account/login/ServerStatePanel.h"
#include "account/login/StaticServerListPool.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/NetWebSocket.h"
#include "core/localStorage.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/CredentialStore.h"
#include "platform/widgets/UILabel.h"
#include "sandbox/AccountServer.h"
#include "support/LogCapture.h"

namespace {

class LoginFlowTest : public LoginFixture {
protected:
    // The saved server the boot screen would have picked.
    void ChooseServer(int serverId, const std::string& name) {
        game().serverVo.platId = 0;
        game().serverVo.serverId = serverId;
        game().serverVo.serverName = name;
    }
    bool HasTip(const std::string& tip) const {
        return std::find(manager->tips.begin(), manager->tips.end(), tip) != manager->tips.end();
    }
};

TEST_F(LoginFlowTest, QuickLoginSavesTheServerPassesTheGateAndSendsTheLoginRequest) {
    testsupport::LogCapture log;
    ChooseServer(3, "一区");
    game().channelId = "0";
    manager->quickLogin = true;
    manager->SendLoginPkt("player1", "pass1234", "login");
    EXPECT_EQ(game().age, -1); // until a reply says more
    ASSERT_TRUE(Pump([&] { return HasTip("登录成功"); }));

    EXPECT_EQ(game().userName, "player1");
    EXPECT_EQ(game().loginName, "player1");
    EXPECT_EQ(game().openId, "");
    EXPECT_EQ(game().age, 25);
    EXPECT_TRUE(manager->dialogs.empty()); // no deletion pending
    EXPECT_EQ(game().dataPool->configVo.serverId, 3);
    EXPECT_EQ(game().dataPool->staticServerListVo.serverId, 3);

    // The account file keeps no password; the credential store does, under the user name.
    const auto lines = RoleDataLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "player1||3|");
    EXPECT_EQ(plat::CredentialStore(folders()).GetPassword("player1"), "pass1234");

    // The servers of the reply are merged into the player's list.
    EXPECT_EQ(nlohmann::json::parse(localStorage::getItem("myServer1")),
              nlohmann::json::parse(R"([{"serverId":1,"loginName":"player1","name":"晨风","level":12}])"));

    // The link waits 0.1 s of game time, then the login request reaches the game server.
    EXPECT_EQ(sb->GameRequests().size(), 0u);
    Advance(0.05);
    EXPECT_EQ(game().net->Connected(), false);
    Advance(0.1);
    ASSERT_TRUE(Pump([&] { return !sb->GameRequests().empty(); }));
    const nlohmann::json request = nlohmann::json::parse(sb->GameRequests()[0])["request"];
    // The sandbox records the keys in the order they were sent.
    const std::string raw = sb->GameRequests()[0];
    size_t at = 0;
    for (const char* k : {"\"pktId\"", "\"keyTime\"", "\"key\"", "\"pIn\"", "\"userName\"", "\"passWord\"", "\"plat\"",
                          "\"youke\"", "\"idfa\"", "\"caid\"", "\"osVer\"", "\"chanelId\"", "\"year\""}) {
        const size_t found = raw.find(k, at);
        ASSERT_NE(found, std::string::npos) << k << " missing or out of order in " << raw;
        at = found;
    }
    EXPECT_EQ(request["userName"], "player1");
    EXPECT_EQ(request["passWord"], "abc");
    EXPECT_EQ(request["youke"], false);
    EXPECT_EQ(request["year"], 25);
    EXPECT_EQ(request["chanelId"], "0");
    const int keyTime = request["keyTime"];
    EXPECT_EQ(request["key"], plat::Crypto::Sha1Hex(game().dataPool->defaultKey + std::to_string(keyTime), true).substr(0, 6));

    // Neither the password nor the address that carries it reached the log.
    EXPECT_FALSE(log.Contains("pass1234"));
}

TEST_F(LoginFlowTest, WrongPasswordAndBanAreShownAndChangeNothing) {
    manager->SendLoginPkt("player1", "wrong", "login");
    ASSERT_TRUE(Pump([&] { return HasTip("账号密码错误"); }));
    EXPECT_EQ(game().userName, "");
    EXPECT_TRUE(RoleDataLines().empty());

    manager->SendLoginPkt("banned1", "x", "login");
    ASSERT_TRUE(Pump([&] { return !manager->dialogs.empty(); }));
    EXPECT_EQ(manager->dialogs[0].desc, "亲你好，该账号已被封禁，若您被误封，请联系客服QQ800000000反馈处理！");
    EXPECT_FALSE(manager->dialogs[0].ok);
    EXPECT_FALSE(IsOpen(PANEL_ID::LoginPanel2));
}

TEST_F(LoginFlowTest, PendingDeletionAsksWithTheDateAndOkWithdrawsItThenLinks) {
    ChooseServer(1, "一区");
    manager->quickLogin = true;
    manager->SendLoginPkt("leaving1", "pass1234", "login");
    ASSERT_TRUE(Pump([&] { return !manager->dialogs.empty(); }));
    EXPECT_EQ(manager->zxTime, 1709596800000);
    // 2024-03-05 08:00 in UTC+8.
    EXPECT_EQ(manager->dialogs[0].desc, "该账号已于2024年3月5日申请注销，登录后将取消注销申请，是否取消注销并登录。");
    EXPECT_EQ(game().dataPool->configVo.serverId, 0); // nothing saved before the answer

    manager->dialogs[0].ok(EventParam{});
    ASSERT_TRUE(Pump([&] { return AccountQueries("/ZhuXiao").size() == 1; }));
    const std::string query = AccountQueries("/ZhuXiao")[0]["query"];
    EXPECT_EQ(query.rfind("nickName=leaving1&password=pass1234&operate=2&sign=", 0), 0u) << query;
    EXPECT_EQ(game().dataPool->configVo.serverId, 1);
    Advance(0.2);
    ASSERT_TRUE(Pump([&] { return !sb->GameRequests().empty(); }));
}

TEST_F(LoginFlowTest, CancellingTheDeletionDialogStaysWithoutLinking) {
    manager->quickLogin = true;
    manager->SendLoginPkt("leaving1", "pass1234", "login");
    ASSERT_TRUE(Pump([&] { return !manager->dialogs.empty(); }));
    manager->dialogs[0].cancel(EventParam{});
    Advance(0.3);
    EXPECT_TRUE(AccountQueries("/ZhuXiao").empty());
    EXPECT_EQ(game().net->Connected(), false);
}

TEST_F(LoginFlowTest, QqOpenIdUnknownToTheServerRegistersAndOpensTheServerPanelWithAgeZero) {
    manager->Create(PANEL_ID::NewLoginPanel);
    Frame(0.0);
    EventCenter::instance->CallEvent(GameEventTypeDefine::OnQQLogin, EventParam(std::string("abc")));
    ASSERT_TRUE(Pump([&] { return IsOpen(PANEL_ID::LoginPanel2); }));
    const auto signIns = AccountQueries("/");
    ASSERT_EQ(signIns.size(), 2u);
    EXPECT_EQ(std::string(signIns[0]["query"]).rfind("nickName=qqopenid_abc&password=123456&quickReg=login&", 0), 0u);
    EXPECT_EQ(std::string(signIns[1]["query"]).rfind("nickName=qqopenid_abc&password=123456&quickReg=reg&", 0), 0u);
    EXPECT_EQ(game().openId, "qqopenid_abc");
    EXPECT_EQ(game().loginName, "qqopenid_abc");
    EXPECT_EQ(game().age, 0);
    EXPECT_EQ(game().dataPool->configVo.openId, "qqopenid_abc");
    Frame(0.0);
    EXPECT_FALSE(IsOpen(PANEL_ID::NewLoginPanel));
}

TEST_F(LoginFlowTest, OpenIdRefusedForAnotherReasonRegistersNothing) {
    ASSERT_TRUE(sb->SetAccountReply("/", R"({"code":"login","state":"youkeerror","roleId":0,"passWord":""})"));
    manager->Create(PANEL_ID::NewLoginPanel);
    Frame(0.0);
    EventCenter::instance->CallEvent(GameEventTypeDefine::OnWeixinLogin, EventParam(std::string("w1")));
    ASSERT_TRUE(Pump([&] { return !manager->dialogs.empty(); }));
    EXPECT_NE(manager->dialogs[0].desc.find("异常账号"), std::string::npos);
    Advance(0.2);
    EXPECT_EQ(AccountQueries("/").size(), 1u);
    EXPECT_FALSE(IsOpen(PANEL_ID::LoginPanel2));
}

// Account-reply numbers that do not fit their field are missing, never wrapped (2^32 + 25 once
// read as the age 25) nor converted out of range (a deletion time of 1e300).
TEST_F(LoginFlowTest, ReplyNumbersBeyondTheirFieldReadAsMissing) {
    const struct {
        const char* reply;
        const char* mode;
        const char* tip;
    } cases[] = {
        {R"({"code":"login","state":"success","userName":"player1","loginName":"player1","passWord":"pass1234",
             "year":4294967321,"zx":1e300})", "login", "登录成功"},
        {R"({"code":"login","state":"success","userName":"player1","loginName":"player1","passWord":"pass1234",
             "year":18446744073709551615,"zx":9223372036854775808})", "login", "登录成功"},
        {R"({"code":"reg","state":"success","userName":"r1","loginName":"r1","passWord":"p","roleId":4294977298})",
         "reg", "注册成功"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        ASSERT_TRUE(sb->SetAccountReply("/", c.reply));
        manager->tips.clear();
        game().age = -1;
        manager->zxTime = 0;
        game().dataPool->roleId = 0;
        manager->SendLoginPkt("player1", "pass1234", c.mode);
        ASSERT_TRUE(Pump([&] { return HasTip(c.tip); }));
        EXPECT_EQ(game().age, -1);
        EXPECT_EQ(manager->zxTime, 0);
        EXPECT_EQ(game().dataPool->roleId, 0);
    }
}

TEST_F(LoginFlowTest, ServerPanelStartLinksAndWritesTheAccountFile) {
    ChooseServer(2, "二区");
    game().dataPool->configVo.userName = "qqopenid_z";
    game().dataPool->configVo.openId = "qqopenid_z";
    game().dataPool->configVo.password = "123456";
    plat::GameObject* go = manager->Create(PANEL_ID::LoginPanel2);
    ASSERT_NE(go, nullptr);
    Frame(0.0);
    EXPECT_EQ(driver.LabelText("UIRoot/Center/LoginPanel2/Window/ServerList/serverName"), "二区");
    ASSERT_TRUE(driver.Click("UIRoot/Center/LoginPanel2/Window/BtnLogin")) << driver.lastError();
    EXPECT_EQ(RoleDataLines().at(0), "qqopenid_z||2|qqopenid_z");
    Advance(0.2);
    ASSERT_TRUE(Pump([&] { return !sb->GameRequests().empty(); }));
    Frame(0.0);
    EXPECT_FALSE(IsOpen(PANEL_ID::LoginPanel2));
}

TEST_F(LoginFlowTest, QuickRegistrationLinksAtOnceWithTheGeneratedAccount) {
    const std::string name = Login::RandString(), password = Login::RandString();
    manager->SendLoginPkt(name, password, "reg");
    ASSERT_TRUE(Pump([&] { return HasTip("注册成功"); }));
    EXPECT_EQ(game().loginName, name);
    EXPECT_EQ(game().dataPool->roleId, 10002);
    EXPECT_EQ(RoleDataLines().at(0), name + "||0|");
    ASSERT_TRUE(Pump([&] { return !sb->GameRequests().empty(); }));
}

TEST_F(LoginFlowTest, NoticeWithAOneInItsFirstLineOpensTheStatePanel) {
    WriteNotice("1\r\n今晚维护\r\n十点开服");
    manager->CheckServerState();
    ASSERT_TRUE(Pump([&] { return IsOpen(PANEL_ID::ServerStatePanel); }));
    auto* panel = manager->GetPanelById(PANEL_ID::ServerStatePanel)->GetComponent<ServerStatePanel>();
    EXPECT_EQ(panel->txtDesc->text(), "今晚维护\n十点开服\n");

    manager->Destroy(PANEL_ID::ServerStatePanel);
    // A new start scene's manager fetches it as it is made.
    runtime().Destroy(manager->gameObject());
    Frame(0.0);
    plat::GameObject* root = runtime().Create("UIRoot");
    manager = root->AddComponent<RecordingLoginManager>();
    manager->center = runtime().Create("Center", root);
    EXPECT_EQ(LoginManager::loginInstance, manager);
    ASSERT_TRUE(Pump([&] { return IsOpen(PANEL_ID::ServerStatePanel); }));
    manager->Destroy(PANEL_ID::ServerStatePanel);
    game().inReview = true;
    manager->CheckServerState();
    Advance(0.2);
    EXPECT_FALSE(IsOpen(PANEL_ID::ServerStatePanel)); // no request in review builds
}

TEST_F(LoginFlowTest, ScreensFromTheChoiceOfSignInToTheLinkAsAPlayerTapsThem) {
    ChooseServer(1, "一区");
    Login::blAgreement = false;
    ASSERT_NE(manager->Create(PANEL_ID::NewLoginPanel), nullptr);
    Frame(0.0);
    ASSERT_TRUE(driver.Click("UIRoot/Center/NewLoginPanel/Window/objLogin/container/btnLogin")) << driver.lastError();
    ASSERT_TRUE(IsOpen(PANEL_ID::LoginPanel));
    Frame(0.0);
    const std::string login = "UIRoot/Center/LoginPanel/Window/";
    ASSERT_TRUE(driver.Type(login + "roleName", "player1")) << driver.lastError();
    ASSERT_TRUE(driver.Type(login + "passWord", "pass1234")) << driver.lastError();
    // A fresh device: the agreement box starts unticked; ticking it here carries over to panel 19.
    ASSERT_TRUE(driver.Click(login + "groupAgreement/checkAgreement")) << driver.lastError();
    EXPECT_TRUE(Login::blAgreement);
    // The typed password is never on screen.
    EXPECT_EQ(driver.LabelText(login + "passWord/Mask"), "********");
    EXPECT_EQ(driver.Dump().find("pass1234"), std::string::npos);
    ASSERT_TRUE(driver.Click(login + "BtnLogin")) << driver.lastError();
    ASSERT_TRUE(Pump([&] { return IsOpen(PANEL_ID::LoginPanel2); }));
    EXPECT_FALSE(IsOpen(PANEL_ID::LoginPanel));
    Advance(0.7); // the account panel's closing fade
    ASSERT_TRUE(driver.Click("UIRoot/Center/LoginPanel2/Window/BtnLogin")) << driver.lastError();
    Advance(0.2);
    ASSERT_TRUE(Pump([&] { return !sb->GameRequests().empty(); }));
    EXPECT_EQ(nlohmann::json::parse(sb->GameRequests()[0])["request"]["userName"], "player1");
}

TEST_F(LoginFlowTest, AccountPanelRefusesPlaceholdersAndNamesTheFileCannotHold) {
    plat::GameObject* go = manager->Create(PANEL_ID::LoginPanel);
    ASSERT_NE(go, nullptr);
    Frame(0.0);
    auto* panel = go->GetComponent<Login>();
    struct Case {
        const char* user;
        const char* password;
        const char* tip;
    } cases[] = {
        {"", "x", "用户名密码输入有误"},
        {"请输入用户名", "x", "用户名密码输入有误"},
        {"u", "*********", "用户名密码输入有误"},
        {"a|b", "x", "用户名不能包含“|”或换行"},
    };
    for (const Case& c : cases) {
        manager->tips.clear();
        panel->ChangeUserName(c.user, c.password);
        ASSERT_TRUE(driver.Click("UIRoot/Center/LoginPanel/Window/BtnLogin")) << driver.lastError();
        EXPECT_TRUE(HasTip(c.tip)) << c.user;
    }
    Advance(0.2);
    EXPECT_TRUE(AccountQueries("/").empty());
    Login::blAgreement = false;
    panel->checkAgreement->SetSelected(false);
    panel->ChangeUserName("player1", "pass1234");
    manager->tips.clear();
    ASSERT_TRUE(driver.Click("UIRoot/Center/LoginPanel/Window/BtnLogin"));
    EXPECT_TRUE(HasTip("请勾选并同意下方的用户协议，方可进入游戏。"));
}

// The scripted server pick skips an "id" that is no 32-bit number (a text once threw; 2^32 + 2
// passed for 2) and reads a port beyond 32 bits as 0.
TEST_F(LoginFlowTest, ScriptedServerPickSkipsIdsThatAreNoThirtyTwoBitNumber) {
    plat::GameObject* go = manager->Create(PANEL_ID::LoginPanel);
    ASSERT_NE(go, nullptr);
    Frame(0.0);
    auto* panel = go->GetComponent<Login>();
    const struct {
        const char* list;
        const char* ip;
        int port;
    } cases[] = {
        {R"([{"id":"2","ip":"a","port":1},{"id":2,"ip":"b","port":2}])", "b", 2},
        {R"([{"id":null,"ip":"a","port":1},{"id":4294967298,"ip":"b","port":2},{"id":2,"ip":"c","port":3}])", "c", 3},
        {R"([{"id":2,"ip":"d","port":4294967297}])", "d", 0},
    };
    for (const auto& c : cases) {
        panel->noteId = 2;
        panel->Create(nlohmann::json::parse(c.list));
        EXPECT_EQ(panel->ip, c.ip) << c.list;
        EXPECT_EQ(panel->port, c.port) << c.list;
    }
}

TEST_F(LoginFlowTest, TypedIdentityDetailsAreReportedWithTheAgeAndLinkOnlyWhenVerified) {
    game().platId = PlatDefine::Plat_IOS_Offical;
    game().userName = "player1";
    // The real-name panel hands the legal name percent-encoded; it must reach the server as typed.
    manager->CheckRealName(EventParam(nlohmann::json{{"IdCard", "000000000000000000"}, {"RealName", "%E5%BC%A0%E4%B8%89"}}));
    ASSERT_TRUE(Pump([&] { return HasTip("实名认证失败"); }));
    EXPECT_EQ(game().age, 0);
    EXPECT_EQ(AccountQueries("/ShiMingRenZheng").size(), 1u);

    manager->CheckRealName(EventParam(nlohmann::json{{"IdCard", "110101199003070011"}, {"RealName", "%E5%BC%A0%E4%B8%89"}}));
    ASSERT_TRUE(Pump([&] { return AccountQueries("/ShiMingRenZheng").size() == 2; }));
    const auto values = sandbox::AccountServer::ParseQuery(AccountQueries("/ShiMingRenZheng")[1]["query"]);
    EXPECT_EQ(values.at("nickName"), "player1");
    EXPECT_EQ(values.at("sfz"), "110101199003070011");
    EXPECT_EQ(values.at("trueName"), "张三");
    const int age = std::stoi(values.at("year"));
    EXPECT_GE(age, 30);
    ASSERT_TRUE(Pump([&] { return game().age == age; }));
    Advance(0.2);
    ASSERT_TRUE(Pump([&] { return !sb->GameRequests().empty(); }));

    // An empty identity number stops the gate without a request.
    manager->CheckRealName(EventParam(nlohmann::json{{"IdCard", ""}, {"RealName", ""}}));
    Advance(0.2);
    EXPECT_EQ(AccountQueries("/ShiMingRenZheng").size(), 2u);
}

TEST_F(LoginFlowTest, ServerPanelAsksAboutAPendingDeletionAndCancelGoesBackToTheChoice) {
    manager->zxTime = 1709596800000;
    ASSERT_NE(manager->Create(PANEL_ID::LoginPanel2), nullptr);
    Frame(0.0);
    ASSERT_EQ(manager->dialogs.size(), 1u);
    manager->dialogs[0].cancel(EventParam{});
    EXPECT_FALSE(IsOpen(PANEL_ID::LoginPanel2));
    EXPECT_TRUE(IsOpen(PANEL_ID::NewLoginPanel));
}

TEST_F(LoginFlowTest, ChannelBuildSignsInAgainAfterALogoutAndShowsOnlyTheChannelButton) {
    std::vector<std::string> calls;
    game().sdkManager->norvel = [&](const std::string& method, const std::string& text) { calls.push_back(method + ":" + text); };
    game().platId = PlatDefine::Plat_QuDao;
    LoginManager::ReLogin = true;
    EventCenter::instance->CallEvent(GameEventTypeDefine::CallSDKLogin, EventParam{});
    LoginManager::ReLogin = false;
    EXPECT_EQ(calls, std::vector<std::string>{"ReLogin:Login"});
    ASSERT_TRUE(IsOpen(PANEL_ID::NewLoginPanel));
    Frame(0.0);
    const std::string panel = "UIRoot/Center/NewLoginPanel/Window/";
    EXPECT_TRUE(driver.Find(panel + "btnQuDaoLogin")->activeInHierarchy());
    EXPECT_FALSE(driver.Find(panel + "objLogin")->activeInHierarchy());
    // On the channel build the account button is never offered; QQ and WeChat always are.
    EXPECT_FALSE(driver.Find(panel + "objLogin/container/btnLogin")->activeSelf());
    EXPECT_TRUE(driver.Find(panel + "objLogin/container/btnQQLogin")->activeSelf());
}

TEST(LoginOpenIds, ChannelAggregatorAccountsAreNamedByChannel) {
    GameSettings::Instance().Set("channel.UC", "\"00000000000000UC\"");
    EXPECT_EQ(NewLoginPanel::QuDaoOpenId("00000000000000UC", "77", ""), "qudaoopenid_00000000000000UC77_ALI");
    EXPECT_EQ(NewLoginPanel::QuDaoOpenId("00000000000000AB", "77", "m1"), "qudaoopenid_00000000000000AB77");
    EXPECT_EQ(NewLoginPanel::QuDaoOpenId("oppo", "77", "m1"), "shangyouopenid_oppo_m1");
    EXPECT_EQ(NewLoginPanel::QuDaoOpenId("vivo", "77", ""), "qudaoopenid_vivo77");
}

TEST(LoginNotice, TextIsTheLinesAfterAFirstLineHoldingOne) {
    struct Case {
        const char* body;
        const char* shown;
    } cases[] = {
        {"1\r\na\r\nb", "a\nb\n"},
        {"维护 1\r\nx", "x\n"},
        {"0\r\na\r\nb", ""},
        {"1", ""},
        {"", ""},
        {"1\na\nb", ""}, // only CR LF separates the pieces
    };
    for (const Case& c : cases) EXPECT_EQ(LoginManager::NoticeText(c.body), c.shown) << c.body;
}

} // namespace
