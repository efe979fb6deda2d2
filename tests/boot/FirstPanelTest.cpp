/*
 * Drives the boot screen from its opening to the sign-in or the link to the game server, and
 * checks what it shows, stores and sends. Most cases arrange content files, saved values or game
 * flags first, boot through the BootTest helpers, and then press buttons by their path. The order
 * matters, since the boot reads these inputs as it runs. Panels are checked by their numeric ids,
 * sign-ins through the recording manager, and network traffic through the sandbox's request lists.
 * Two cases need no scene and call the parsers of FirstPanel directly.
 */
#include "BootFixture.h"

#include <nlohmann/json.hpp>

#include "account/login/StaticServerListPool.h"
#include "account/realname/FangChenMiHelper.h"
#include "boot/start/FirstPanel.h"
#include "boot/start/PrivateRulePanel.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/SecretKeyring.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIInput.h"
#include "startup/UpdateBundleTool.h"
#include "support/LogCapture.h"
#include "ui/panels/ConfirmPanel.h"

namespace {
using SignIn = RecordingLoginManager::SignIn;
constexpr const char* kPrivacy = "UIRoot/Center/PrivateRulePanel/Window/";
} // namespace

// Follows a whole first start in order: logo, privacy rules, acceptance, native calls, update,
// server list, notices.
TEST_F(BootTest, FirstStartHoldsAtThePrivacyRulesAndStartsTheSdkOnlyAfterAcceptance) {
    ASSERT_NE(OpenBoot(), nullptr);
    const double opened = runtime().clock().unscaledTime;
    NetFrame();
    EXPECT_TRUE(Shown("makerLogo"));
    // The server-time reply arrives during the logo time and replaces the local estimate.
    ASSERT_TRUE(RunUntil([&] { return AccountPaths().size() == 1; }, 120));
    // The sandbox lists a request when it arrives, which is before the client has handled the
    // answer, so a few more frames let the reply take effect.
    for (int i = 0; i < 10; ++i) NetFrame();
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch()).count();
    // Both values are in milliseconds, so the clock may be up to five seconds off.
    EXPECT_NEAR(double(DataPool::instance->GetServerTime()), double(now), 5000.0);
    EXPECT_EQ(AccountPaths(), std::vector<std::string>{"/ServerTime"});

    // Waiting for the reply took frames of the logo time; a slow build takes more of them.
    const double spent = runtime().clock().unscaledTime - opened;
    // Keeps the step below positive. If the wait took 0.4 s, Advance(2.1) reaches 2.5 s with the
    // rules still closed, and 0.6 more reaches 3.1 s, when they must be open.
    ASSERT_LT(spent, 2.5);
    Advance(2.5 - spent);
    EXPECT_FALSE(IsOpen(1176));
    Advance(0.6);
    ASSERT_TRUE(IsOpen(1176));
    EXPECT_FALSE(Shown("makerLogo"));
    // The text is the fixture's privaterule file and comes over the network, so it may arrive some
    // frames after the panel opens.
    ASSERT_TRUE(RunUntil([&] { return driver_.LabelText(std::string(kPrivacy) + "ScrollView/txtContent") ==
                                      "rules http://example.test/rules"; }, 300));
    // Time alone must not count as acceptance.
    Advance(5);
    EXPECT_TRUE(NativeNames().empty()) << "nothing reaches the native layer before acceptance";
    EXPECT_FALSE(IsOpen(149));

    ASSERT_TRUE(driver_.Click(std::string(kPrivacy) + "btnAgree")) << driver_.lastError();
    // The same stored value lets BootToNotices pass this gate without a click.
    EXPECT_EQ(localStorage::getItem("privateRule"), "true");
    EXPECT_FALSE(IsOpen(1176));
    // The comparison covers the order too: InitSDK comes before getOAID.
    EXPECT_EQ(NativeNames(), (std::vector<std::string>{"InitSDK", "getOAID"}));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(1912) && LoginManager::staticServerListPool; }));
    // The component on the panel is the sign that the update was started; the tests that expect no
    // update look for its absence.
    EXPECT_NE(panel_->gameObject()->GetComponent<UpdateBundleTool>(), nullptr);
    EXPECT_EQ(OpenIds(), (std::vector<int>{194, 149, 1912}));
    EXPECT_TRUE(panel_->updateOk);
    EXPECT_TRUE(Shown("txt"));
    EXPECT_FALSE(Shown("btnStart"));
    // Port and name come from the downloaded list. The built-in list would give port 11001 and
    // another name.
    EXPECT_EQ(DataPool::instance->logicPort, sb_.GamePort());
    EXPECT_EQ(game().serverVo.serverName, "Sandbox");
    // The manager's own fetch as it is made, then the boot screen's once the list is in.
    EXPECT_EQ(login_->serverStateChecks, 2);
}

TEST_F(BootTest, RefusingThePrivacyRulesAsksFirstAndQuitsOnlyOnCancel) {
    ASSERT_NE(OpenBoot(), nullptr);
    Advance(3.1);
    ASSERT_TRUE(IsOpen(1176));
    ASSERT_TRUE(driver_.Click(std::string(kPrivacy) + "btnRefuse"));
    ASSERT_TRUE(login_->nowConfirmPanel);
    EXPECT_EQ(login_->nowConfirmPanel->txtOK->text(), "我再想想");
    // In this dialog OK means thinking it over and leads back to the rules; Cancel is the button
    // that quits.
    ASSERT_TRUE(driver_.Click("UIRoot/Center/ConfirmPanel/Window/btnOK"));
    Advance(1);
    EXPECT_TRUE(IsOpen(1176));
    // Refusing stores nothing, so the key still reads as empty.
    EXPECT_EQ(localStorage::getItem("privateRule"), "");
    EXPECT_FALSE(runtime().quitRequested());

    ASSERT_TRUE(driver_.Click(std::string(kPrivacy) + "btnRefuse"));
    ASSERT_TRUE(driver_.Click("UIRoot/Center/ConfirmPanel/Window/btnCancel"));
    EXPECT_TRUE(runtime().quitRequested());
    EXPECT_TRUE(NativeNames().empty());
}

TEST_F(BootTest, RefusingOverTheMobileRegistrationClosesBothWithoutAQuestion) {
    Content("dummy", "");
    // The registration panel belongs to the account screens; any open panel of its id will do.
    plat::GameObject* reg = runtime().Create("RegisterMobilePanel", login_->center.Get());
    auto* base = reg->AddComponent<BasePanel>();
    // This panel is not made through the manager's Create, so its ids and its places in the
    // manager's lists are filled in by hand.
    base->panelId = PANEL_ID::RegisterMobilePanel;
    base->intPanelId = 1175;
    login_->goList.push_back(reg);
    login_->layerObjs[1].push_back(base);
    // Shows that the entry took effect; without this, the closing check at the end would also pass
    // for a panel that was never open.
    ASSERT_TRUE(IsOpen(1175));
    plat::GameObject* go = login_->Create(PANEL_ID::PrivateRulePanel);
    ASSERT_NE(go, nullptr);
    NetFrame();
    ASSERT_TRUE(driver_.Click(std::string(kPrivacy) + "btnRefuse"));
    EXPECT_FALSE(login_->nowConfirmPanel);
    // A second passes before the checks, so both panels have time to close.
    Advance(1);
    EXPECT_FALSE(IsOpen(1176));
    EXPECT_FALSE(IsOpen(1175));
}

TEST_F(BootTest, ReviewFileOnPlatform2SkipsTheUpdateAndUsesTheBuiltInList) {
    // Created before the boot because its realNameEnable is read back afterwards.
    FangChenMiHelper helper;
    // The platform selects the content folder, so it has to be set before the boot. The file below
    // replaces the fixture's false,true with true,false.
    game().platId = PlatDefine::Plat_IOS_Offical;
    Content("qvtDravikIOSOffical/1/inReview0.txt", "x\r\ntrue,false");
    FirstPanel* p = BootToNotices();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(game().inReview);
    EXPECT_FALSE(game().if18);
    // The fixture had set this to true. With it off, the downloaded entry named Sandbox is passed
    // over for the built-in list.
    EXPECT_FALSE(game().loadServerFromServer);
    EXPECT_FALSE(helper.realNameEnable);
    EXPECT_EQ(p->gameObject()->GetComponent<UpdateBundleTool>(), nullptr);
    EXPECT_EQ(game().serverVo.serverName, "天启沙盒(iOS)"); // res/ServerLists/ServerList_Plat_IOS_Offical
    // The condition never holds, so this simply runs ten frames, enough for the notice text to be
    // filled in.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(driver_.LabelText("UIRoot/Center/SystemGongGaoPanel/Window/ScrollView/txtMsg"), "欢迎来到游戏世界");
}

TEST(FirstPanelReview, BodiesWithoutAVerdictChangeNothing) {
    struct Case {
        const char* body;
        bool ok, review, if18;
    };
    // A verdict needs a second line, after CR LF, with two fields. Only the exact word true counts
    // as true, so True,yes is a valid verdict that turns both flags off.
    const Case cases[] = {
        {"x\r\ntrue,false", true, true, false},
        {"x\r\ntrue,true\r\n", true, true, true},
        {"x\r\nTrue,yes", true, false, false},
        {"a,b", false, false, true},           // 3 characters
        {"x\ntrue,false", false, false, true}, // LF alone
        {"true,false", false, false, true},    // one line
        {"x\r\ntrue", false, false, true},     // one field
        {"", false, false, true},
    };
    for (const Case& c : cases) {
        // The flags start at the values a body without a verdict must leave alone. Since if18
        // starts as true, a parser that cleared it on failure would be noticed.
        bool review = false, if18 = true;
        EXPECT_EQ(FirstPanel::ParseReview(c.body, review, if18), c.ok) << c.body;
        EXPECT_EQ(review, c.review) << c.body;
        EXPECT_EQ(if18, c.if18) << c.body;
    }
}

TEST_F(BootTest, NewerPackageVersionResetsTheContentVersionsAndOpensTheUpdatePrompt) {
    // The build is package 2, the last start was package 1, and the server offers 3. The first
    // difference resets the stored versions, the second opens the prompt.
    game().packageVersion = 2;
    // The blank and the line ending around the number must not stop it from being read as 3.
    Content("qvtDravikAndroidTap/packageVersion.txt", " 3\r\n");
    // The fixture fills only folder 1, so package 2 needs a version table and a server list of its
    // own.
    Content("qvtDravikAndroidTap/2/versiontable.txt", "");
    Content("qvtDravikAndroidTap/2/ServerList/ServerList_Plat_NONE.csv",
            "h\r\n0,1,Sandbox,127.0.0.1," + std::to_string(sb_.GamePort()) + ",1,0,0,1,1\r\n");
    localStorage::setItem("lastVersion", "1");
    // Both start from a value other than the package's own, so that finding startVersion in them
    // later shows the reset.
    localStorage::setItem("maxVersion", "version1800000000000");
    localStorage::setItem("streamVersion", "version1800000000000");
    FirstPanel* p = BootToNotices();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->version, 3);
    EXPECT_EQ(localStorage::getItem("lastVersion"), "2");
    // Both went back to the package's own content, so the first-run copy ran again and the
    // update found nothing newer.
    EXPECT_EQ(localStorage::getItem("streamVersion"), game().startVersion);
    EXPECT_EQ(localStorage::getItem("maxVersion"), game().startVersion);
    // Panel 1071 is the update prompt. It stands before the notices and does not keep the boot
    // from reaching them.
    EXPECT_EQ(OpenIds(), (std::vector<int>{194, 149, 1071, 1912}));
}

TEST_F(BootTest, FailedVersionRequestOffersARetryThatGoesOnToTheUpdate) {
    sandbox::ContentFault drop;
    drop.dropAfter = 0;
    // The fault strikes once, so the request made by the retry gets the file the fixture wrote.
    drop.times = 1;
    sb_.SetContentFault("/qvtDravikAndroidTap/packageVersion.txt", drop);
    localStorage::setItem("privateRule", "true");
    ASSERT_NE(OpenBoot(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return bool(login_->nowConfirmPanel); }));
    EXPECT_EQ(login_->tips, std::vector<std::string>{"请检查网络连接"});
    // Until the player answers, the boot stays at the version request: neither the next panel nor
    // the update has started.
    EXPECT_FALSE(IsOpen(149));
    EXPECT_EQ(panel_->gameObject()->GetComponent<UpdateBundleTool>(), nullptr);
    ASSERT_TRUE(driver_.Click("UIRoot/Center/ConfirmPanel/Window/btnOK"));
    ASSERT_TRUE(RunUntil([&] { return IsOpen(1912); }));
    EXPECT_EQ(OpenIds(), (std::vector<int>{194, 149, 1912}));
    EXPECT_EQ(localStorage::getItem("lastVersion"), "1");
}

TEST_F(BootTest, SavedAccountWithPasswordSignsInInTheModeOfThePlatform) {
    struct Case {
        PlatDefine plat;
        bool review;
        const char* line;
        SignIn expected;
    };
    // Rows one and two differ only in the platform, rows three and four only in the review flag.
    // In the last row a fourth field replaces the user name, and the mode is login even on
    // Plat_Test.
    const Case cases[] = {
        {PlatDefine::Plat_NONE, false, "alice|pw|1", {"alice", "pw", "login"}},
        {PlatDefine::Plat_Test, false, "alice|pw|1", {"alice", "pw", "ioslogin"}},
        {PlatDefine::Plat_IOS_Offical, true, "alice|pw|1", {"alice", "pw", "ioslogin"}},
        {PlatDefine::Plat_IOS_Offical, false, "alice|pw|1", {"alice", "pw", "login"}},
        {PlatDefine::Plat_Test, false, "alice|pw|1|open-7", {"open-7", "pw", "login"}},
    };
    FirstPanel* p = BootToNotices();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Shown("txt"));
    for (const Case& c : cases) {
        login_->signIns.clear();
        game().platId = c.plat;
        game().inReview = c.review;
        SaveAccount(c.line);
        // The boot has already read the account file, so each new line has to be loaded again.
        FirstPanel::LoadConfig();
        // The handler is called directly because the notices panel is still open; the tests that
        // click through the driver close it first.
        p->BtnClick(runtime().FindByPath(std::string(kPanel) + "btnStart"));
        EXPECT_EQ(login_->signIns, std::vector<SignIn>{c.expected}) << c.line;
        EXPECT_TRUE(login_->quickLogin);
    }
    // Two checks come from the boot itself and one from each of the five presses.
    EXPECT_EQ(login_->serverStateChecks, 2 + 5);
}

TEST_F(BootTest, SavedAccountWithoutPasswordLinksTheGameServerOneSecondLater) {
    // The empty field between the bars is the password. A saved name is enough for the start and
    // switch buttons to replace the text shown without an account.
    SaveAccount("bob||1");
    ASSERT_NE(BootToNotices(), nullptr);
    ASSERT_TRUE(Shown("btnStart"));
    ASSERT_TRUE(Shown("btnSwitch"));
    EXPECT_FALSE(Shown("txt"));
    ASSERT_TRUE(driver_.Click("UIRoot/Center/SystemGongGaoPanel/Window/btnClose"));
    Advance(1);
    ASSERT_TRUE(driver_.Click(std::string(kPanel) + "btnStart"));
    // The link is due one second after the press: at 0.9 s nothing may have been sent, and 0.15 s
    // more makes 1.05 s.
    Advance(0.9);
    EXPECT_TRUE(sb_.GameRequests().empty());
    // Without a password the account sign-in is skipped and the game server is contacted directly.
    EXPECT_TRUE(login_->signIns.empty());
    Advance(0.15);
    EXPECT_EQ(game().loginName, "bob");
    ASSERT_TRUE(RunUntil([&] { return !sb_.GameRequests().empty(); }));
    const auto first = nlohmann::json::parse(sb_.GameRequests().front());
    EXPECT_EQ(first["request"]["pktId"], 0);
    EXPECT_EQ(first["request"]["userName"], "bob");
}

namespace {
// A desktop keyring that stopped answering (locked, or its daemon gone): every call fails.
class SilentKeyring : public plat::SecretKeyring {
public:
    // Installs itself for the whole process and takes itself out again when it ends, so no pointer
    // to a dead object stays behind.
    SilentKeyring() { plat::SecretKeyring::Install(this); }
    ~SilentKeyring() override { plat::SecretKeyring::Install(nullptr); }
    std::optional<std::string> Lookup(std::string_view, std::string_view) override { return std::nullopt; }
    bool Store(std::string_view, std::string_view, std::string_view) override { return false; }
    bool Remove(std::string_view, std::string_view) override {
        ++removes;
        return false;
    }
    // Counts the attempts to delete a password, so a test can tell that a failed read did not lead
    // to one.
    int removes = 0;
};
} // namespace

// "Could not be read" is not "none saved": the start says why, asks for the password in the
// sign-in form with the name filled in, and reaches no server before it is typed.
TEST_F(BootTest, SavedPasswordTheKeyringCannotReadIsAskedForBeforeAnyLink) {
    // Has to exist before the boot and the press on start, since the saved password is looked up
    // through it.
    SilentKeyring keyring;
    SaveAccount("carol||1");
    ASSERT_NE(BootToNotices(), nullptr);
    ASSERT_TRUE(Shown("btnStart"));
    ASSERT_TRUE(driver_.Click("UIRoot/Center/SystemGongGaoPanel/Window/btnClose"));
    Advance(1);
    ASSERT_TRUE(driver_.Click(std::string(kPanel) + "btnStart"));
    EXPECT_EQ(login_->tips, std::vector<std::string>{FirstPanel::kKeyringSilentTip});
    ASSERT_TRUE(IsOpen(int(PANEL_ID::LoginPanel)));
    EXPECT_FALSE(Shown("btnStart"));
    constexpr const char* kForm = "UIRoot/Center/LoginPanel/Window/";
    auto* name = runtime().FindByPath(std::string(kForm) + "roleName")->GetComponent<plat::UIInput>();
    auto* password = runtime().FindByPath(std::string(kForm) + "passWord")->GetComponent<plat::UIInput>();
    EXPECT_EQ(name->value(), "carol");
    EXPECT_EQ(password->value(), "");
    // Well past the one-second delay of the link, so silence here means that no link was waiting
    // to happen.
    Advance(3);
    EXPECT_TRUE(sb_.GameRequests().empty());
    EXPECT_TRUE(login_->signIns.empty());
    EXPECT_EQ(game().loginName, "");

    ASSERT_TRUE(driver_.Type(std::string(kForm) + "passWord", "typed-pw")) << driver_.lastError();
    ASSERT_TRUE(driver_.Click(std::string(kForm) + "BtnLogin")) << driver_.lastError();
    EXPECT_EQ(login_->signIns, (std::vector<SignIn>{{"carol", "typed-pw", "login"}}));
    EXPECT_FALSE(login_->quickLogin); // the server panel follows, as at a first sign-in
    EXPECT_EQ(keyring.removes, 0);
}

TEST_F(BootTest, AccountFileWithoutPasswordTakesTheOneSavedForTheUser) {
    // Stored under the user name and in the folders of this game, where LoadConfig looks when the
    // password field is empty.
    ASSERT_TRUE(plat::CredentialStore(folders()).SetPassword("carol", "secret"));
    // The first line holds name, password and server id. The four lines after it are lockCamare,
    // uiLeftRight, useYaogan and tuijianIndex, here 1, 0, 1 and 2.
    SaveAccount("carol||1\r\n1\r\n0\r\n1\r\n2");
    FirstPanel::LoadConfig();
    const ConfigVo& c = DataPool::instance->configVo;
    EXPECT_EQ(c.userName, "carol");
    EXPECT_EQ(c.password, "secret");
    EXPECT_EQ(c.serverId, 1);
    EXPECT_EQ(c.lockCamare, "1");
    EXPECT_EQ(c.uiLeftRight, "0");
    EXPECT_EQ(c.useYaogan, "1");
    EXPECT_EQ(c.tuijianIndex, "2");
}

TEST_F(BootTest, UnreadableAccountLineCountsAsNoSavedAccount) {
    testsupport::LogCapture log;
    // In turn: the server field is missing, the server field is not a number, and the line is
    // empty.
    for (const char* line : {"dave|pw", "dave|pw|x1", ""}) {
        // A name from before must not survive a failed load, so one is put in place first.
        DataPool::instance->configVo.userName = "old";
        SaveAccount(line);
        FirstPanel::LoadConfig();
        EXPECT_EQ(DataPool::instance->configVo.userName, "") << line;
        EXPECT_EQ(DataPool::instance->configVo.password, "") << line;
    }
    EXPECT_FALSE(log.Contains("pw")) << "the line is never quoted";
}

TEST_F(BootTest, UnknownSavedServerSelectsTheFirstVisibleEntry) {
    // The middle row belongs to platform 5 and is dropped, which leaves two entries. It ends in LF
    // alone and the row after it lacks the last two columns, yet server 2 is still read.
    Content(AndroidFile("ServerList/ServerList_Plat_NONE.csv"),
            "h\r\n0,1,One,127.0.0.1,1001,1,0,0,1,1\r\n5,3,Other,127.0.0.1,1003,1,0,0,1,1\n0,2,Two,127.0.0.2,1002,1,0,0\r\n\r\n");
    SaveAccount("erin|pw|9");
    ASSERT_NE(BootToNotices(), nullptr);
    // Saved server 9 is not in the list. The choice falls on 2 although 1 stands earlier in the
    // file, so file order does not decide.
    EXPECT_EQ(game().serverVo.serverId, 2);
    EXPECT_EQ(DataPool::instance->logicIp, "127.0.0.2");
    EXPECT_EQ(DataPool::instance->logicPort, 1002);
    EXPECT_EQ(LoginManager::staticServerListPool->serverList.size(), 2u);
}

TEST_F(BootTest, ServerListWithoutAServerOfTheBuildFallsBackToTheBuiltInList) {
    // The only row is for platform 4 while the build runs as platform 0, and its port is not a
    // number, so no usable server remains.
    Content(AndroidFile("ServerList/ServerList_Plat_NONE.csv"), "h\r\n4,1,Broken,127.0.0.1,$gamePort,1,0,0,1,1\r\n");
    ASSERT_NE(BootToNotices(), nullptr);
    EXPECT_EQ(game().serverVo.serverName, "天启沙盒"); // res/ServerLists/ServerList_Plat_NONE
    EXPECT_EQ(DataPool::instance->logicPort, 11001);
}

TEST_F(BootTest, StartWithoutTheAgreementTickOnlyTips) {
    SaveAccount("alice|pw|1");
    ASSERT_NE(BootToNotices(), nullptr);
    ASSERT_TRUE(driver_.Click("UIRoot/Center/SystemGongGaoPanel/Window/btnClose"));
    Advance(1);
    // The box starts ticked, so one click clears it.
    ASSERT_TRUE(driver_.Click(std::string(kPanel) + "groupAgreement/checkAgreement"));
    ASSERT_TRUE(driver_.Click(std::string(kPanel) + "btnStart"));
    EXPECT_EQ(login_->tips.back(), "请勾选并同意下方的用户协议，方可进入游戏。");
    EXPECT_TRUE(login_->signIns.empty());
    EXPECT_EQ(login_->serverStateChecks, 2); // the manager's and the list's, none for the refused start
}

TEST_F(BootTest, LaterStartSkipsLogoPrivacyAndUpdate) {
    // Must be set before the screen opens, which decides by it between a first start and a later
    // one.
    game().firstInit = false;
    ASSERT_NE(OpenBoot(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return IsOpen(1912); }));
    EXPECT_FALSE(IsOpen(1176));
    EXPECT_FALSE(Shown("makerLogo"));
    EXPECT_EQ(panel_->gameObject()->GetComponent<UpdateBundleTool>(), nullptr);
    // The time request and the native setup belong to the first start, so a later one makes
    // neither.
    EXPECT_TRUE(AccountPaths().empty());
    EXPECT_TRUE(NativeNames().empty());
}

TEST_F(BootTest, UpdateProgressShowsTheBarWithItsPhase) {
    // A later start runs no update, so no progress but the test's own reaches the bar.
    game().firstInit = false;
    ASSERT_NE(OpenBoot(), nullptr);
    NetFrame();
    EXPECT_FALSE(Shown("rateBar"));
    // The fields are phase, done and total: phase 0 is the configuration check, and 1 of 4 gives
    // 25%.
    panel_->UpdateProgress(std::string("0#1#4"));
    EXPECT_TRUE(Shown("rateBar"));
    EXPECT_EQ(driver_.LabelText(std::string(kPanel) + "rateBar/txtRate"), "正在检查配置: 25%");
    panel_->UpdateProgress(std::string("1#x#4")); // unreadable: ignored
    EXPECT_EQ(driver_.LabelText(std::string(kPanel) + "rateBar/txtRate"), "正在检查配置: 25%");
}

TEST(FirstPanelProgress, LabelsOfTheUpdateProgress) {
    // A total of zero gives 0% and no division by zero.
    EXPECT_EQ(FirstPanel::ProgressLabel("1#0#0"), "正在下载更新: 0%");
    EXPECT_EQ(FirstPanel::ProgressLabel("0#1#4"), "正在检查配置: 25%");
    // The percentage is cut, not rounded: 2 of 3 is 66.67 and shows as 66.
    EXPECT_EQ(FirstPanel::ProgressLabel("1#2#3"), "正在下载更新: 66%");
    // Too few fields or a field that is not a number gives an empty label.
    EXPECT_EQ(FirstPanel::ProgressLabel("1#2"), "");
    EXPECT_EQ(FirstPanel::ProgressLabel("a#1#2"), "");
}

// The content server's time answer sets the clock only when "serverTime" is a 64-bit whole
// number; anything else keeps the local estimate and says so (2^63 and above once became -1).
TEST_F(BootTest, ServerTimeRepliesOutsideSixtyFourBitsKeepTheLocalEstimate) {
    // The first reply is one above the largest signed 64-bit value and the second the largest
    // unsigned one. The next two are a fraction type and a string, though both look like plausible
    // times.
    const struct {
        const char* reply;
        int64_t set; // 0: the estimate is kept
    } cases[] = {
        {R"({"code":"GetServerTime","serverTime":9223372036854775808})", 0},
        {R"({"code":"GetServerTime","serverTime":18446744073709551615})", 0},
        {R"({"code":"GetServerTime","serverTime":1.7e12})", 0},
        {R"({"code":"GetServerTime","serverTime":"1700000000000"})", 0},
        {R"({"code":"GetServerTime","serverTime":1700000000000})", 1700000000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // A fresh capture for each round, so that a message from an earlier reply cannot end this
        // round's wait.
        testsupport::LogCapture log;
        ASSERT_TRUE(sb_.SetAccountReply("/ServerTime", c.reply));
        // Only a first start asks for the time, so the flag is set again for each round.
        game().firstInit = true;
        ASSERT_NE(OpenBoot(), nullptr);
        // Requests of earlier rounds stay in the list, so the wait looks for growth beyond this
        // count.
        const size_t asked = AccountPaths().size();
        ASSERT_TRUE(RunUntil([&] { return AccountPaths().size() > asked; }, 120));
        const int64_t want = c.set ? c.set : FirstPanel::LocalServerTimeEstimate();
        // An accepted time shows as a clock between the set value and ten minutes after it; a
        // refused one changes nothing visible, so the log message is awaited.
        ASSERT_TRUE(RunUntil([&] {
            const int64_t now = DataPool::instance->GetServerTime();
            return c.set ? now - want >= 0 && now - want < 600000 : log.Contains("without a whole serverTime");
        }, 120));
        // Within the frames the wait took: the clock runs from what was set.
        EXPECT_NEAR(double(DataPool::instance->GetServerTime() - want), 0.0, 600000.0);
        // The panel is closed so that the next round opens a new one and boots from the beginning.
        login_->Destroy(PANEL_ID::FirstPanel);
        Advance(1);
    }
}
