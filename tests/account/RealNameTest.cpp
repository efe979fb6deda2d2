// Real name at sign-in, the payment caps of minors, the play window and the kick-out.
#include <nlohmann/json.hpp>

#include "AccountFixture.h"
#include "account/realname/FangChenMiHelper.h"
#include "account/realname/ShiMingRenZhengPanel.h"
#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/NetWebSocket.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticChongZhiPool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/panels/ConfirmPanel.h"
#include "support/LogCapture.h"
#include "ui/text/AITool.h"

namespace {

// The notices are compared character by character with the dialog, so the full-width colons and
// the spaces around "~" count as well.
const std::string kPlayTime =
    "按国家相关政策规定，未成年用户仅可在周五、周六、周日、法定节假日20：00 ~ 21：00进入游戏，请关闭游戏按时休息。";
const std::string kUnder16 =
    "按国家相关政策规定，8周岁以上未满16周岁的用户，单次充值金额不得超过50元人民币，每月充值金额累计不得超过200元人民币。";
const std::string kUnder8 = "按国家相关政策规定，不满8周岁的未成年人不得在游戏中充值和消费。";
// A valid 18-character number (check character computed by the standard's weights).
const std::string kIdCard = "11010519491231002X";

// Sets up the helper with a small recharge table and a list of past payments that the test
// controls. Tests change the helper's age, the server time and that list, then look at the answer
// and at the dialog.
class RealNameTest : public AccountTest {
protected:
    RealNameTest() {
        helper = FangChenMiHelper::Ensure();
        Frame();
        game().platId = PlatDefine::Plat_NONE;
        tables->staticChongZhiPool = std::make_unique<StaticChongZhiPool>();
        // The first row names the columns. What counts here is rmb: row 11 costs 6, row 13 costs
        // 30 and row 14 costs 190.
        tables->staticChongZhiPool->AddData({"id,rmb,zuanshi,zensong,desc,icon,doubleTime,xuejing,c8,qudaoId",
                                             "11,6,60,6,a,cz_1,1,0,,x", "13,30,300,30,b,cz_2,1,0,,y",
                                             "14,190,1900,0,c,cz_3,1,0,,z"});
        // The list is read on each call, so a test can replace pays between two checks.
        FangChenMiHelper::hooks.payRecords = [this] { return pays; };
    }

    // Gives "" when no dialog is open, which is how a row without a notice is checked.
    std::string ConfirmText() const {
        return ui->nowConfirmPanel ? ui->nowConfirmPanel->txtDesc->text() : std::string();
    }

    FangChenMiHelper* helper = nullptr;
    // Each entry is a row id of the recharge table and a time in milliseconds. The amount is
    // looked up through the id and is not part of the entry.
    std::vector<std::pair<int32_t, int64_t>> pays;
};

// From 8 to under 16 the limits are 50 for one payment and 200 for the month, and both may be
// reached exactly. With 190 already paid, 6 more makes 196 and passes, while 30 more makes 220 and
// is refused. Age 0, not verified, is refused without a notice in this dialog. On the two channel
// platforms even an age of 7 may pay 648.
TEST_F(RealNameTest, PaymentCapsByAgeMonthAndPlatform) {
    const long long now = Utc8Ms(2024, 3, 15, 12);
    // Half an hour before March begins; 2024 is a leap year.
    const long long lastMonthEnd = Utc8Ms(2024, 2, 29, 23, 30);
    struct Case {
        int age;
        std::vector<std::pair<int32_t, int64_t>> pays;
        int price;
        PlatDefine plat;
        bool allowed;
        std::string notice;
    } cases[] = {
        {10, {{14, now - 1000}}, 6, PlatDefine::Plat_NONE, true, ""},
        {10, {{14, now - 1000}}, 30, PlatDefine::Plat_NONE, false, kUnder16},
        {10, {}, 60, PlatDefine::Plat_NONE, false, kUnder16}, // the single cap of 50
        {10, {}, 50, PlatDefine::Plat_NONE, true, ""},
        {10, {{14, lastMonthEnd}}, 30, PlatDefine::Plat_NONE, true, ""}, // last month does not count
        {10, {{99, now}}, 50, PlatDefine::Plat_NONE, true, ""},          // a row that is gone adds nothing
        {7, {}, 6, PlatDefine::Plat_NONE, false, kUnder8},
        {0, {}, 6, PlatDefine::Plat_NONE, false, ""},
        {17, {}, 100, PlatDefine::Plat_NONE, true, ""},
        {30, {{14, now}}, 648, PlatDefine::Plat_NONE, true, ""},
        {7, {}, 648, PlatDefine::Plat_QuDao, true, ""},
        {7, {}, 648, PlatDefine::Plat_RedovEda, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("age " + std::to_string(c.age) + " price " + std::to_string(c.price));
        SetServerTime(now);
        // The dialog of the row before has to go first, or its text would be read as this row's
        // notice.
        if (ui->nowConfirmPanel) ui->Destroy(PANEL_ID::ConfirmPanel);
        Frame();
        Advance(1.0);
        game().platId = c.plat;
        helper->age = c.age;
        pays = c.pays;
        EXPECT_EQ(helper->GetPayEnabe(c.price), c.allowed);
        EXPECT_EQ(ConfirmText(), c.notice);
    }
    // The switch turns off the caps as a whole: at age 7 even 648 passes.
    helper->realNameEnable = false;
    helper->age = 7;
    game().platId = PlatDefine::Plat_NONE;
    EXPECT_TRUE(helper->GetPayEnabe(648));
}

// The month follows the UTC+8 calendar. Ten past midnight on 1 February is still 31 January in
// UTC, yet the 190 paid before midnight no longer counts.
TEST_F(RealNameTest, ARechargeLateOnTheMonthsLastDayCountsForThatMonth) {
    SetServerTime(Utc8Ms(2024, 1, 31, 23, 50));
    pays = {{14, Utc8Ms(2024, 1, 31, 23, 30)}};
    helper->age = 10;
    EXPECT_FALSE(helper->GetPayEnabe(30)); // 190 + 30 > 200
    SetServerTime(Utc8Ms(2024, 2, 1, 0, 10));
    EXPECT_TRUE(helper->GetPayEnabe(30));
}

// Friday, Saturday and Sunday are play days by default. The date settings come first: a listed
// holiday makes a Thursday a play day, and a listed working day takes a weekend day away.
TEST_F(RealNameTest, PlayDaysFollowTheWeekdayAndTheDateSettings) {
    struct Case {
        int y, m, d;
        bool play;
    } cases[] = {
        {2024, 10, 3, true},  // a Thursday holiday
        {2024, 2, 18, false}, // a Sunday make-up working day
        {2024, 5, 11, false}, // a Saturday make-up working day
        {2024, 3, 15, true},  // Friday
        {2024, 3, 14, false}, // Thursday
        {2025, 10, 3, true},  // Friday: the lists only name 2024
        {2025, 10, 1, false}, // a Wednesday of a year the sample lists do not hold
    };
    for (const Case& c : cases) {
        SetServerTime(Utc8Ms(c.y, c.m, c.d, 12));
        EXPECT_EQ(helper->ifJieJiaRi(), c.play) << c.y << "-" << c.m << "-" << c.d;
    }
    // Replaces the holiday list with a single date, written without leading zeros. This Wednesday
    // was refused in the table above, so only the setting can make it a play day.
    GameSettings::Instance().Set("fcmHolidays", "\"2025-10-1\"");
    SetServerTime(Utc8Ms(2025, 10, 1, 12));
    EXPECT_TRUE(helper->ifJieJiaRi());
    // The settings are shared by the whole binary, so the shipped lists must come back for the
    // next test.
    GameSettings::Instance().Load(GameSettings::DefaultFile());
}

// The end of the window belongs to it: at 21:00:00.000 the player may stay, and one millisecond
// later the session ends. Closing the connection, clearing the role and stopping the reconnect
// have to happen together.
TEST_F(RealNameTest, AMinorKeepsTheWholeHourAndIsSentAwayTheMomentItEnds) {
    Connect();
    session().AcceptOpen();
    Frame();
    ASSERT_TRUE(game().net->Connected());
    SetServerTime(Utc8Ms(2024, 3, 15, 20, 0, 0, 0)); // Friday 20:00:00.000
    // A value to be lost: after the kick-out the role data is reset and guideId reads 1000.
    game().dataPool->roleVo.guideId = 7;
    helper->SetAge(17);
    helper->KickOut();
    EXPECT_FALSE(ui->HasConfirmPanel());
    SetServerTime(Utc8Ms(2024, 3, 15, 21, 0, 0, 0));
    helper->KickOut();
    Frame(0.0);
    EXPECT_FALSE(ui->HasConfirmPanel());
    EXPECT_TRUE(game().net->Connected());

    // No server message arrives: the frame after 21:00:00.001 ends the session by itself.
    SetServerTime(Utc8Ms(2024, 3, 15, 21, 0, 0, 1));
    // KickOut is not called this time; the frame alone has to notice that the hour is over.
    Frame(0.0);
    ASSERT_TRUE(ui->HasConfirmPanel());
    EXPECT_EQ(ConfirmText(), kPlayTime);
    EXPECT_FALSE(game().ifLinkAgain);
    EXPECT_FALSE(game().net->Connected());
    EXPECT_TRUE(session().ClientClosed());
    EXPECT_EQ(game().dataPool->roleVo.guideId, 1000);
    EXPECT_EQ(game().dataPool->roleVo.roleName, "");
    // Ten seconds without a new socket show that the closed connection is not taken for a lost
    // one, which would let the minor back in.
    const int socketsBefore = session().SocketCount();
    Advance(10.0); // no reconnect attempt
    EXPECT_EQ(session().SocketCount(), socketsBefore);
    ui->nowConfirmPanel->BtnClick(ui->nowConfirmPanel->btnOK.Get());
    EXPECT_TRUE(game().forceOut); // logged out through Quit
}

// The window is kept as two moments, both 0 on a day without play. In spite of their names, tick22
// is its start at 20:00 and tick8 its end at 21:00. If they were not worked out again on the new
// day, Friday's player would still have Thursday's empty window.
TEST_F(RealNameTest, TheWindowIsRecomputedWhenTheDayChanges) {
    SetServerTime(Utc8Ms(2024, 3, 14, 23, 59, 59)); // Thursday: no window
    helper->SetAge(15);
    EXPECT_EQ(helper->tick22, 0);
    SetServerTime(Utc8Ms(2024, 3, 15, 20, 30));
    Frame(0.0);
    EXPECT_EQ(helper->tick22, Utc8Ms(2024, 3, 15, 20));
    EXPECT_EQ(helper->tick8, Utc8Ms(2024, 3, 15, 21));
    helper->KickOut();
    EXPECT_FALSE(ui->HasConfirmPanel());
}

// Age 0 stands for a player whose age is not known, and 18 is the first adult age.
TEST_F(RealNameTest, AdultsAndUnverifiedPlayersAreNeverSentAway) {
    for (int age : {0, 18, 40}) {
        SetServerTime(Utc8Ms(2024, 2, 18, 22)); // a make-up Sunday, outside any window
        helper->SetAge(age);
        helper->KickOut();
        Frame(0.0);
        EXPECT_FALSE(ui->HasConfirmPanel()) << age;
    }
    // Shows that the moment was well chosen: a minor is sent away then, so the silence above is
    // due to the age.
    helper->SetAge(15); // the same moment for a minor
    helper->KickOut();
    EXPECT_TRUE(ui->HasConfirmPanel());
}

// The data pool reaches the helper through a hook. Setting an age also works out the window, and
// Init of the pool clears both, so the next account does not inherit them.
TEST_F(RealNameTest, RoleMessagesAndResetsSetTheAge) {
    SetServerTime(Utc8Ms(2024, 3, 15, 20, 30));
    game().dataPool->hooks.fangChenMiSetAge(16);
    EXPECT_EQ(helper->age, 16);
    EXPECT_GT(helper->tick8, 0);
    game().dataPool->Init();
    EXPECT_EQ(helper->age, 0);
    EXPECT_EQ(helper->tick8, 0);
}

TEST_F(RealNameTest, SignInAsksForTheIdentityOnlyWhenNeeded) {
    int calls = 0;
    EventParam got;
    CallBackFunctionWithObject cb = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
        ++calls;
        got = p;
    });
    // A known age needs no question, so the callback runs at once and with an empty parameter.
    helper->CheckRealName(cb, 18);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got.has_value());
    EXPECT_FALSE(ui->HadOpenPanel(1092));

    // Age 0 opens the panel and holds the callback back until valid details are entered.
    helper->CheckRealName(cb, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(ui->HadOpenPanel(1092));
    auto* panel = ui->GetPanelById(PANEL_ID::ShiMingRenZhengPanel)->GetComponent<ShiMingRenZhengPanel>();
    EXPECT_FALSE(panel->btnCloseBg->activeSelf()); // at sign-in it cannot be dismissed

    // A name needs at least one Chinese character: "abc" is refused and "a张b" passes further down.
    // The third number fails only in its last character, and the fourth is too short. A refusal
    // leaves the panel open and the callback uncalled.
    struct Case {
        std::string name, id, tip;
    } refusals[] = {
        {"", kIdCard, "请输入正确的名字"},
        {"abc", kIdCard, "请输入正确的名字"},
        {"张三", "110105194912310021", "请输入正确的身份证号码"}, // wrong check character
        {"张三", "1101051949123", "请输入正确的身份证号码"},
    };
    for (const Case& c : refusals) {
        panel->inputName->SetValue(c.name);
        panel->inputsfz->SetValue(c.id);
        ASSERT_TRUE(driver.Click("UIRoot/Center/ShiMingRenZhengPanel/Window/btnOK"));
        EXPECT_EQ(LastTip(), c.tip);
        EXPECT_TRUE(ui->HadOpenPanel(1092));
    }
    EXPECT_EQ(calls, 1);
    panel->inputName->SetValue("a张b");
    panel->inputsfz->SetValue(kIdCard);
    ASSERT_TRUE(driver.Click("UIRoot/Center/ShiMingRenZhengPanel/Window/btnOK"));
    ASSERT_EQ(calls, 2);
    // The reference cast throws if the parameter holds anything other than this JSON type.
    const auto& details = std::any_cast<const nlohmann::json&>(got);
    EXPECT_EQ(details["IdCard"], kIdCard);
    // The name is percent-encoded as UTF-8, so 张 becomes %E5%BC%A0 and the letters stay as they
    // are. The number needs no encoding.
    EXPECT_EQ(details["RealName"], "a%E5%BC%A0b");
    Advance(1.0);
    EXPECT_FALSE(ui->HadOpenPanel(1092));
}

// The same panel has a second way out: with the check off, it sends one packet with the name as
// typed, not percent-encoded. Neither the name nor the number may appear in the log.
TEST_F(RealNameTest, WithTheAccountCheckOffTheDetailsGoToTheGameServer) {
    Connect();
    session().AcceptOpen();
    Frame();
    // Drops what connecting has sent, so that the panel's packet is the only one left.
    session().ClearRequests();
    helper->realNameEnable = false;
    testsupport::LogCapture log;
    auto* panel = Open<ShiMingRenZhengPanel>(PANEL_ID::ShiMingRenZhengPanel);
    ASSERT_TRUE(panel);
    panel->inputName->SetValue("张三");
    panel->inputsfz->SetValue(kIdCard);
    panel->BtnClick(panel->btnOK.Get());
    const auto sent = session().RequestJson();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["pktId"], 283);
    EXPECT_EQ(sent[0]["sfzName"], "张三");
    EXPECT_EQ(sent[0]["sfz"], kIdCard);
    EXPECT_FALSE(log.Contains(kIdCard));
    EXPECT_FALSE(log.Contains("张三"));
}

// Status 3 stops the sign-in with a dialog, text that is not JSON is ignored, and status 2
// continues with the parsed answer. The callback given to CheckRealName is kept, so later answers
// reach it without a new call.
TEST_F(RealNameTest, ChannelAnswersContinueOrStopTheSignIn) {
    int calls = 0;
    EventParam got;
    CallBackFunctionWithObject cb = CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam& p) {
        ++calls;
        got = p;
    });
    game().platId = PlatDefine::Plat_QuDao;
    helper->CheckRealName(cb, 0);
    EXPECT_EQ(calls, 0);
    game().evt->CallEvent(GameEventTypeDefine::RealNameVerify, EventParam(std::string(R"({"Status":"3"})")));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ConfirmText(), "未实名认证用户不允许进入游戏");
    game().evt->CallEvent(GameEventTypeDefine::RealNameVerify, EventParam(std::string("not json")));
    EXPECT_EQ(calls, 0);
    game().evt->CallEvent(GameEventTypeDefine::RealNameVerify, EventParam(std::string(R"({"Status":"2"})")));
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(std::any_cast<const nlohmann::json&>(got)["Status"], "2");

    // Here the status sits in Extra and ErrorCode is judged first. 10062 with status 3 asks for
    // verification, 99 does nothing although its status is 1, and 10060 passes on the Extra object
    // alone, which is why Status is read from the top level.
    game().platId = PlatDefine::Plat_RedovEda;
    int verifies = 0;
    FangChenMiHelper::hooks.redovEdaRealNameVerify = [&] { ++verifies; };
    game().evt->CallEvent(GameEventTypeDefine::RealNameVerify,
                          EventParam(std::string(R"({"ErrorCode":"10062","Extra":{"Status":"3"}})")));
    EXPECT_EQ(verifies, 1);
    game().evt->CallEvent(GameEventTypeDefine::RealNameVerify,
                          EventParam(std::string(R"({"ErrorCode":"99","Extra":{"Status":"1"}})")));
    EXPECT_EQ(calls, 1);
    game().evt->CallEvent(GameEventTypeDefine::RealNameVerify,
                          EventParam(std::string(R"({"ErrorCode":"10060","Extra":{"Status":"1"}})")));
    ASSERT_EQ(calls, 2);
    EXPECT_EQ(std::any_cast<const nlohmann::json&>(got)["Status"], "1");
}

// On the channel build the check goes to the channel SDK, and an unverified answer asks the SDK
// for its own verification screen, both with the SDK's user.
TEST_F(RealNameTest, OnTheChannelBuildTheChannelSdkIsAskedAndVerifies) {
    game().platId = PlatDefine::Plat_RedovEda;
    RedovEdaSDKHelper sdk;
    sdk.enable = true;
    sdk.userId = "u7";
    sdk.token = "t7";
    // Leaves just the two requests below: the query made by CheckRealName and the verification
    // that follows the answer.
    native().ClearRequests();
    int calls = 0;
    helper->CheckRealName(CallBackFunctionWithObject::Keyed(this, 1, [&](const EventParam&) { ++calls; }), 0);
    game().evt->CallEvent(GameEventTypeDefine::RealNameVerify,
                          EventParam(std::string(R"({"ErrorCode":"10062","Extra":{"Status":"3"}})")));
    std::vector<std::string> sent;
    for (const auto& r : native().Requests()) sent.push_back(r.name + "|" + r.text);
    EXPECT_EQ(sent, (std::vector<std::string>{R"(QueryRealName|{"userId":"u7","token":"t7"})",
                                              R"(RealNameVerify|{"userId":"u7","token":"t7"})"}));
    // An unverified answer only starts the SDK's own screen; the sign-in goes on waiting.
    EXPECT_EQ(calls, 0);
}

TEST(IdCardCheck, FormsAndCheckCharacters) {
    // The weighted sum of the first 17 digits is 167, and 167 mod 11 = 2, for which the standard
    // puts X. The next line shows that a small x is accepted too.
    EXPECT_TRUE(AITool::CheckIDCard(kIdCard));
    EXPECT_TRUE(AITool::CheckIDCard("11010519491231002x"));
    EXPECT_FALSE(AITool::CheckIDCard("99010519491231002X")); // no such province
    EXPECT_FALSE(AITool::CheckIDCard("11010519490231002X")); // 31 February
    // The old form has 15 digits, a two-digit year and no check character, so a letter in the last
    // place makes it invalid.
    EXPECT_TRUE(AITool::CheckIDCard("110105491231002"));
    EXPECT_FALSE(AITool::CheckIDCard("11010549123100A"));
    EXPECT_FALSE(AITool::CheckIDCard(""));
}

} // namespace
