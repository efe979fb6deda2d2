// Naming the new role: the client's checks, the request, the server's answer and the tutorial.
#include <nlohmann/json.hpp>

#include "AccountFixture.h"
#include "account/role/CreateRolePanel.h"
#include "account/role/CreateRolePanelHooks.h"
#include "account/sdk/ADManager.h"
#include "account/sdk/TapSDKManager.h"
#include "core/AudioManager.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/MobileMessageTool.h"
#include "core/SDKManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticRandomNamePool.h"

namespace {

// Scene path of the panel's window; tests append a button's name to click it.
const char* const kPanel = "UIRoot/Center/CreateRolePanel/Window/";

// Each test starts with an open session, an empty request log, the naming panel on screen and the
// role at guideId 5.
class CreateRoleTest : public AccountTest {
protected:
    CreateRoleTest() {
        // The banned words overlap on purpose: "坏" begins "坏蛋", "蛋" ends it, and "a" begins "ab".
        // That lets the cases tell which match wins.
        for (const char* w : {"坏", "ab", "a", "坏蛋", "蛋"}) tables->AddPbz(w);
        Connect();
        session().AcceptOpen();
        Frame();
        // Drops whatever was sent while the link opened, so the tests count only what follows.
        session().ClearRequests();
        // A known starting step: tests compare the step request and the stored id with it.
        game().dataPool->roleVo.guideId = 5;
        game().evt->AddListener(GameEventTypeDefine::GuideEvent,
                                CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam&) { ++guideEvents; }));
        panel = Open<CreateRolePanel>(PANEL_ID::CreateRolePanel);
    }
    ~CreateRoleTest() override {
        // The manager is shared by the whole process and one test switches it on, so it is
        // switched off after every test.
        ADManager::Instance().enable = false;
    }

    // The tutorial step requests sent, by their guideId.
    std::vector<int> Guides() {
        std::vector<int> ids;
        for (const auto& r : session().RequestJson())
            if (r["pktId"] == 33) ids.push_back(r["guideId"].get<int>());
        return ids;
    }

    // The name is put straight into the field, but the button is clicked through the driver like a
    // player's press. A failed ASSERT leaves only this helper; the calling test goes on.
    void Press(const std::string& name) {
        panel->txtUserName->SetValue(name);
        ASSERT_TRUE(driver.Click(std::string(kPanel) + "btnCreate")) << driver.lastError();
    }
    // The answer carries only the flag, no name or portrait. The frame after it lets the client
    // handle it before the test checks anything.
    void Answer(bool ok) {
        session().Inject(std::string(R"({"pd":1002,"ok":)") + (ok ? "true" : "false") + "}");
        Frame();
    }

    // The link comes back; the drop's reconnect question covers every panel until it is
    // answered, so it is closed here.
    void Relink() {
        Connect();
        session().AcceptOpen();
        Frame();
        // With the log emptied here, the request counts after a relink cover only the presses made
        // since.
        session().ClearRequests();
        ASSERT_TRUE(ui->HasConfirmPanel());
        ui->Destroy(PANEL_ID::ConfirmPanel);
    }

    CreateRolePanel* panel = nullptr;
    int guideEvents = 0;
};

TEST_F(CreateRoleTest, NamesAreCheckedInOrderAndOnlyAGoodOneIsSent) {
    ASSERT_TRUE(panel);
    // Several names break more than one rule, and the tip shows which check comes first:
    // emptiness, length, banned words, then allowed characters. "a b" holds both a banned letter
    // and a space and is refused for the letter, while "x y" gets as far as the character check.
    struct Case {
        std::string name, tip;
    } cases[] = {
        {"", "用户名不能为空"},
        {"一二三四五六七", "用户名长度不能超过6"},
        {"坏一二三四五六", "用户名长度不能超过6"}, // length comes before banned words
        {"你好坏", "存在敏感字符:坏"},             // the last character
        {"ab", "存在敏感字符:ab"},                // whole name before its first letter
        {"xa", "存在敏感字符:a"},
        {"坏蛋x", "存在敏感字符:坏蛋"},           // earliest start, then longest
        {"x蛋坏", "存在敏感字符:蛋"},
        {"a b", "存在敏感字符:a"},
        {"x y", "昵称只能输入中文、英文、数字以及下划线"},
        {"x-y", "昵称只能输入中文、英文、数字以及下划线"},
        {"Ｘy", "昵称只能输入中文、英文、数字以及下划线"},  // full-width letter
        {"\xF0\xA0\x80\x80", "昵称只能输入中文、英文、数字以及下划线"}, // an extension-block ideograph
    };
    for (const Case& c : cases) {
        Press(c.name);
        EXPECT_EQ(LastTip(), c.tip) << c.name;
        // A refused name stays in the field for the player to correct.
        EXPECT_EQ(panel->txtUserName->value(), c.name);
    }
    // None of the refused names may have reached the server.
    EXPECT_TRUE(session().Requests().empty());

    // Cleared so that the next check sees tips of this press alone. Six characters is the longest
    // name accepted; seven were refused above.
    ui->tips.clear();
    Press("一二三四五六");
    EXPECT_TRUE(ui->tips.empty());
    const auto sent = session().RequestJson();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pktId"], 1);
    EXPECT_EQ(sent[0]["userName"], "一二三四五六");
    EXPECT_EQ(sent[0]["templateId"], 80000001);
    const std::string& raw = session().Requests()[0];
    // Parsed JSON does not keep the order of the keys, so their order is checked in the raw text.
    EXPECT_LT(raw.find("\"userName\""), raw.find("\"templateId\""));
}

TEST_F(CreateRoleTest, ARefusalShowsTheWarningAndAnAcceptedNameHandsTheTutorialOn) {
    Press("Hero_1");
    Press("Hero_1"); // still waiting for the answer: nothing more goes out
    EXPECT_EQ(session().PktIds(), (std::vector<int>{1}));
    Answer(false);
    // A refusal shows the warning, leaves the panel open for another try and sends no tutorial
    // step.
    EXPECT_TRUE(panel->txtWarn->activeSelf());
    EXPECT_TRUE(ui->HadOpenPanel(3002));
    EXPECT_TRUE(Guides().empty());

    Press("Hero_2");
    // The refusal ended the wait, so the second name goes out as a second request.
    EXPECT_EQ(session().PktIds(), (std::vector<int>{1, 1}));
    std::vector<std::string> voices;
    plat::NullAudioBackend backend;
    // Has to be in place before the accepting answer, which starts a voice line. The backend
    // records plays without a sound device, and the loader notes each path and hands back a silent
    // clip, so no audio file is needed.
    plat::AudioBackend::Install(&backend);
    plat::NamedAssets<plat::AudioClip>::SetLoader([&](const std::string& path) {
        voices.push_back(path);
        return plat::AudioClip::Silent(path, 5.0f);
    });
    plat::GameObject* audio = runtime().Create("Audio");
    auto* channel = runtime().Create("yinxiao1", audio)->AddComponent<plat::AudioSource>();
    // One source is enough for the manager to play the single voice line expected.
    audio->AddComponent<AudioManager>()->yinxiaoSource = {channel};
    Answer(true);
    EXPECT_EQ(LastTip(), "创建成功");
    // Gives the panel a second of game time; by then it must be gone and the tutorial handed on.
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(3002));
    // The step request names 5, where the role stood before the answer, while the stored id
    // afterwards is 4.
    EXPECT_EQ(Guides(), (std::vector<int>{5}));
    EXPECT_EQ(game().dataPool->roleVo.guideId, 4);
    EXPECT_EQ(guideEvents, 1);
    EXPECT_EQ(voices, (std::vector<std::string>{"music/GuideTip/dianjitiaozhanboss"}));
    EXPECT_EQ(backend.Plays().size(), 1u);
    // The audio object goes first, while the backend is still installed. The backend is a local of
    // this test, so the global pointer to it has to be reset before the test returns.
    runtime().Destroy(audio);
    Frame();
    plat::AudioBackend::Install(nullptr);
    plat::NamedAssets<plat::AudioClip>::Clear();

    Answer(true); // with the panel gone nothing happens
    EXPECT_EQ(guideEvents, 1);
}

TEST_F(CreateRoleTest, ClosingWithoutANameLeavesTheTutorialWhereItWas) {
    ui->Destroy(PANEL_ID::CreateRolePanel);
    // The same second as after an accepted name, so a delayed step request or event would show up
    // here too.
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(3002));
    EXPECT_TRUE(Guides().empty());
    EXPECT_EQ(game().dataPool->roleVo.guideId, 5);
    EXPECT_EQ(guideEvents, 0);
}

TEST_F(CreateRoleTest, ARandomNameIsCheckedOnlyWhenSent) {
    tables->staticRandomNamePool = std::make_unique<StaticRandomNamePool>();
    tables->staticRandomNamePool->xingrongci = {"勇敢的"};
    tables->staticRandomNamePool->names = {"小坏蛋"};
    // Always picks the first entry, which makes the random name predictable. "勇敢的" and "小坏蛋" give
    // six characters, just within the length limit, so the banned word is what stops it.
    tables->staticRandomNamePool->pick = [](size_t) { return size_t(0); };
    ASSERT_TRUE(driver.Click(std::string(kPanel) + "btnRandom"));
    EXPECT_EQ(panel->txtUserName->value(), "勇敢的小坏蛋");
    EXPECT_TRUE(ui->tips.empty());
    ASSERT_TRUE(driver.Click(std::string(kPanel) + "btnCreate"));
    // The tip names "坏蛋" and not the shorter "坏": of two matches at one start, the longer is
    // reported.
    EXPECT_EQ(LastTip(), "存在敏感字符:坏蛋");
}

TEST_F(CreateRoleTest, WhileTheLinkIsDownAPressCanBeRepeated) {
    // The link is already down when the button is pressed, unlike the next test, where the request
    // goes out first.
    game().DestroyLogicNet();
    Frame();
    Press("Hero_1");
    EXPECT_TRUE(session().PktIds().empty()); // dropped by the session
    // A failed ASSERT inside Relink would only leave Relink; the wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(Relink());
    Press("Hero_1"); // the dropped request does not hold this one back
    EXPECT_EQ(session().PktIds(), (std::vector<int>{1}));
}

// A request out on a link that then drops gets no answer: once the link is back the player may
// press again, and that request holds the next press back as the first one did.
TEST_F(CreateRoleTest, ARequestLostWithItsLinkDoesNotHoldTheNextOneBack) {
    Press("Hero_1");
    Press("Hero_1");
    EXPECT_EQ(session().PktIds(), (std::vector<int>{1}));
    // The server closes the link while the first request is still unanswered.
    session().ServerClose();
    Frame();
    ASSERT_NO_FATAL_FAILURE(Relink());
    Press("Hero_1");
    Press("Hero_1");
    // The log was emptied by Relink, so this single request is the first press on the new link;
    // the second press was held back.
    EXPECT_EQ(session().PktIds(), (std::vector<int>{1}));
    // A refusal on the new link ends the wait as usual, and the next name goes out.
    Answer(false);
    Press("Hero_2");
    EXPECT_EQ(session().PktIds(), (std::vector<int>{1, 1}));
}

TEST_F(CreateRoleTest, TheNewRoleIsReported) {
    std::vector<std::string> norvel;
    SDKManager::Instance()->norvelSetData = [&](const std::string& type, const std::string& name, const std::string& level,
                                                const std::string& zone, const std::string& zoneName,
                                                const std::string& balance, const std::string& created) {
        norvel = {type, name, level, zone, zoneName, balance, created};
    };
    std::string leWanRoleId;
    SDKManager::Instance()->leWanSetData = [&](const std::string&, const std::string&, const std::string&,
                                               const std::string& roleId, const std::string&, int) { leWanRoleId = roleId; };
    // The three hooks write into one list, so it checks the order of the reports as well as their
    // contents.
    std::vector<std::string> order;
    CreateRolePanelHooks::hooks.redovEdaReportRegister = [&](const std::string& login, const std::string& server) {
        order.push_back("redov " + login + " " + server);
    };
    CreateRolePanelHooks::hooks.adReportCreateRole = [&] { order.push_back("ad"); };
    CreateRolePanelHooks::hooks.tapReportSetName = [&] { order.push_back("tap"); };
    game().loginName = "acc1";
    game().serverVo.serverId = 12;
    game().serverVo.serverName = "s12";
    game().dataPool->roleVo.roleName = "Hero_1";
    game().dataPool->roleVo.level = 3;
    game().dataPool->roleVo.rmb = 50;
    game().dataPool->SetServerTime(1700000000123LL);
    Press("Hero_1");
    Answer(true);
    ASSERT_EQ(norvel.size(), 7u);
    // Numbers are reported as text, and the creation time is the server time cut to whole seconds:
    // 1700000000123 ms becomes 1700000000.
    EXPECT_EQ(norvel, (std::vector<std::string>{"createrole", "Hero_1", "3", "12", "s12", "50", "1700000000"}));
    // This report gets the login name as its role id.
    EXPECT_EQ(leWanRoleId, "acc1");
    EXPECT_EQ(order, (std::vector<std::string>{"redov acc1 12", "ad", "tap"}));
}

// The test build carries both the attribution and the store report: each sends its new-role
// report through the native bridge.
TEST_F(CreateRoleTest, TheNewRoleReachesTheAttributionAndStoreReports) {
    game().platId = PlatDefine::Plat_Test;
    game().loginName = "acc1";
    game().clientVer = "1.2";
    game().serverVo.serverId = 12;
    game().serverVo.serverName = "s12";
    RoleVo& role = game().dataPool->roleVo;
    role.roleName = "Hero_1";
    role.platUserId = "p1";
    ADManager::Instance().enable = true;
    runtime().Create("TapSDK")->AddComponent<TapSDKManager>();
    // Leaves out native requests made during the setup, so only those caused by the new role are
    // collected.
    native().ClearRequests();
    Press("Hero_1");
    Answer(true);
    std::vector<std::string> reports;
    // Both reports use the same request name, so they are told apart by their text and their
    // order.
    for (const auto& r : native().Requests())
        if (r.name == MobileMessageTool::Request_ADCreateRole) reports.push_back(r.text);
    // The first report describes the role in full, with a number put before the login name; the
    // second carries the role name alone.
    EXPECT_EQ(reports, (std::vector<std::string>{
                           R"({"accountName":"210009acc1","roleName":"Hero_1","roleId":"p1","serverName":"s12","serverId":"12","clientVer":"1.2"})",
                           R"({"roleName":"Hero_1"})"}));
}

// Without "ok" the message counts as neither refusal nor acceptance: no warning appears and the
// panel stays open.
TEST_F(CreateRoleTest, AnAnswerWithoutItsFlagIsTurnedAwayByTheRoute) {
    session().Inject(R"({"pd":1002})");
    Frame();
    EXPECT_FALSE(panel->txtWarn->activeSelf());
    EXPECT_TRUE(ui->HadOpenPanel(3002));
}

// The main screen's intro tells a named role by its record: an accepted answer writes the name
// and portrait into it, a refusal leaves the id standing as the name.
TEST_F(CreateRoleTest, AnAcceptedNameGoesIntoTheRoleRecordARefusalDoesNot) {
    struct Case {
        const char* answer;
        std::string name;
        int templateId;
    };
    // A name in a refused answer must be ignored, and an accepted answer without a name must not
    // blank the record. Only the last case, accepted and complete, changes the role.
    const Case cases[] = {
        {R"({"pd":1002,"ok":false,"roleName":"Hero_1","templateId":80000001})", "10002", 0},
        {R"({"pd":1002,"ok":true})", "10002", 0},
        {R"({"pd":1002,"ok":true,"roleName":"Hero_1","templateId":80000001})", "Hero_1", 80000001},
    };
    RoleVo& role = game().dataPool->roleVo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Reset for every case, so that no result carries over. A role without a name shows its
        // id, so both fields start as "10002".
        role.roleId = role.roleName = "10002";
        role.templateId = 0;
        session().Inject(c.answer);
        Frame();
        EXPECT_EQ(role.roleName, c.name);
        EXPECT_EQ(role.templateId, c.templateId);
    }
}

} // namespace
