/*
 * Checks the plane war hub: what it requests on opening, which phase and countdown it shows, what
 * its buttons allow and when its red dots light up. A test usually anchors the season with March,
 * opens the hub with OpenHub and then moves the clock or sends another message to the open screen.
 * Times are taken from the model's own fields, so the expectations follow the season layout.
 * Several tests also read local storage, where the hub and its panels remember what the player has
 * seen.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlaneWarFixture.h"
#include "core/localStorage.h"
#include "platform/widgets/UILabel.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBaoMingFirstPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBaoMingPanel.h"

using nlohmann::json;

namespace {

class PlaneWarHubTest : public PlaneWarTest {
protected:
    // Requests are cleared just before opening, so the session then holds what the opening itself
    // sent.
    WeiMianZhanBaoMingPanel* OpenHub() {
        session().ClearRequests();
        return Open<WeiMianZhanBaoMingPanel>(PANEL_ID::WeiMianZhanBaoMingPanel);
    }
    std::string Title(WeiMianZhanBaoMingPanel* hub) { return hub->txtTitle.Get()->text(); }
    std::string Desc(WeiMianZhanBaoMingPanel* hub) { return hub->txtDesc.Get()->text(); }
    // The season of March 2024 anchored (day1Time 2024-02-29).
    void March(int day, bool baoming, const json& edit = json::object()) {
        // The clock goes to 10 March whatever `day` says, so a test that needs another time must
        // call Now after March.
        Now(Beijing(2024, 3, 10, 12));
        Receive(Data(day, baoming, edit));
    }
};

} // namespace

TEST_F(PlaneWarHubTest, OpeningAsksForBoutsStateAndMailsInThatOrder) {
    March(10, false);
    ASSERT_TRUE(OpenHub());
    std::vector<std::pair<int, int>> sent;
    // A request without "operate" is recorded as 0, which lets one list compare the kinds and
    // their order together.
    for (const json& r : session().RequestJson()) sent.emplace_back(r["pktId"], r.value("operate", 0));
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{301, 3}, {303, 0}, {300, 4}}));
    EXPECT_EQ(Text("UIRoot/Center/WeiMianZhanBaoMingPanel/Window/imgMain/txtTarget"), "费伦位面");
}

TEST_F(PlaneWarHubTest, PhaseByClockWithStrictBounds) {
    March(10, false);
    const WeiMianZhanModel& m = model();
    const int64_t s1 = m.day1Time + m.startTime1, x1 = m.day1Time + m.endTime1, end = m.day1Time + m.endTime;
    // Evening n of the finals starts at startTime(n+1): e1 uses startTime2 and e6 uses startTime7.
    const int64_t e1 = m.day1Time + m.startTime2, e2 = m.day1Time + m.startTime3, e6 = m.day1Time + m.startTime7;
    const int64_t d = m.juezhanDuration, y = m.yazhuDuration;
    struct Case {
        int64_t t;
        const char *title, *desc;
        int64_t target;
    };
    // Each case sits 1 ms off a bound or inside a phase. An evening runs for 6 * d from its start,
    // and betting for the next one opens y before that one starts. So just after e1 + 6 * d the
    // target is e2 - y, while in the last evening it is the end of the season.
    const Case cases[] = {
        {m.baomingStartTime - 1, "位面战准备中", "距离报名开始：", s1},
        {s1 - 1, "位面战准备中", "距离位面战开战：", s1},
        {s1 + 1, "位面战选拔中", "距离选拔赛结束：", x1},
        {x1 + 1, "位面战决战中", "距离支持开始：", e1 - y},
        {e1 - 1, "位面战决战中", "距离比赛开始：", e1},
        {e1 + 1, "位面战决战中", "距离比赛结束：", e1 + 6 * d},
        {e1 + 6 * d + 1, "位面战决战中", "距离支持开始：", e2 - y},
        {e2 + 120 * 60000 - 1, "位面战决战中", "距离比赛结束：", e2 + 6 * d},
        {e6 + 100 * 60000 + 1, "位面战决战中", "距离比赛结束：", end},
    };
    WeiMianZhanBaoMingPanel* hub = OpenHub();
    ASSERT_TRUE(hub);
    for (const Case& c : cases) {
        Now(c.t);
        // GetTargetTime also rewrites the title, the description and the phase groups, so they can
        // be read without running a frame.
        EXPECT_EQ(hub->GetTargetTime(), c.target) << c.title << " " << c.desc;
        EXPECT_EQ(Title(hub), c.title);
        EXPECT_EQ(Desc(hub), c.desc);
    }
    // At a bound itself neither side matches: the labels stay, no countdown.
    Now(s1);
    EXPECT_EQ(hub->GetTargetTime(), 0);
    Now(x1);
    EXPECT_EQ(hub->GetTargetTime(), 0);
    // Groups follow the phase.
    Now(s1 + 1);
    hub->GetTargetTime();
    EXPECT_TRUE(hub->groupXuanBa.Get()->activeSelf());
    EXPECT_FALSE(hub->groupBaoMing.Get()->activeSelf());
}

TEST_F(PlaneWarHubTest, CountdownReadsDaysHoursAndMinutesRoundedUp) {
    const int64_t s = 1000, min = 60 * s, h = 60 * min, day = 24 * h;
    struct Case {
        int64_t r;
        const char* want;
    };
    // Seconds round the minute up without carrying into the hour: 4 min 10 s reads 05, and 59 min
    // 30 s reads 60 minutes with 00 hours. An exact hour gains nothing, and a negative rest reads
    // as zero.
    const Case cases[] = {{2 * day + 3 * h + 4 * min + 10 * s, "2天03小时05分"}, {59 * min + 30 * s, "0天00小时60分"},
                          {h, "0天01小时00分"}, {-5 * min, "0天00小时00分"}, {0, "0天00小时00分"}};
    for (const Case& c : cases) EXPECT_EQ(WeiMianZhanBaoMingPanel::CountDown(c.r), c.want) << c.r;
    // The label runs on the clock: past the end of the countdown the next phase takes over.
    March(10, false);
    WeiMianZhanBaoMingPanel* hub = OpenHub();
    const int64_t s1 = model().day1Time + model().startTime1;
    // The server clock also runs on real time between frames: half a minute of room.
    Now(s1 - h - 30 * s);
    Frame();
    EXPECT_EQ(hub->txtTime.Get()->text(), "0天01小时01分");
    // One ms past the start, because at s1 itself no phase matches.
    Now(s1 + 1);
    Frame();
    EXPECT_EQ(Title(hub), "位面战选拔中");
}

TEST_F(PlaneWarHubTest, HeadToHeadOpensByItselfOncePerSelectionDay) {
    StubPanel(1178);
    int shown = 0;
    // Both panels are destroyed and time moves on, so the next call opens a new hub; what carries
    // over between calls is the stored mark.
    auto open = [&](int day) {
        March(day, true);
        OpenHub();
        if (IsOpen(PANEL_ID::WeiMianZhanVSPanel)) ++shown;
        ui->Destroy(PANEL_ID::WeiMianZhanVSPanel);
        ui->Destroy(PANEL_ID::WeiMianZhanBaoMingPanel);
        AdvanceTime(1);
    };
    // The second opening on day 17 finds the mark and adds nothing; day 18 has a key of its own.
    open(17);
    open(17);
    EXPECT_EQ(shown, 1);
    open(18);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(localStorage::getItem("p3weimianzhanVS2index18"), "true");
    open(20); // not a selection day
    EXPECT_EQ(shown, 2);
}

// The refusals come in a fixed order: not signed up, not in a finals bout, betting already open.
// Each step of the test removes one obstacle and expects the next tip.
TEST_F(PlaneWarHubTest, FinalsReLineUpButtonChecksInOrder) {
    StubPanel(1156);
    March(10, false);
    WeiMianZhanBaoMingPanel* hub = OpenHub();
    Click(hub->btnXiuGai1.Get());
    EXPECT_EQ(LastTip(), "您还没有报名本次位面战");
    March(10, true);
    Click(hub->btnXiuGai1.Get());
    EXPECT_EQ(LastTip(), "进入决赛才可以调整阵容");
    // The player's role id is "me"; here it is the second side of the bout, and in the red dot
    // test below the first.
    Receive(json{{"pd", WeiMianZhanModel::kPdBiWu}, {"operate", 1}, {"biwuList", {Bout(30, "other", "me")}}, {"day", 10}});
    Now(WeiMianZhanYaZhuPanel::GetYaZhuTime(30, 1));
    Click(hub->btnXiuGai1.Get());
    EXPECT_EQ(LastTip(), "赛事支持已经开始，不可调整阵容");
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
    // The bound itself already refuses, and 1 ms earlier the line-up opens.
    Now(WeiMianZhanYaZhuPanel::GetYaZhuTime(30, 1) - 1);
    Click(hub->btnXiuGai1.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
}

TEST_F(PlaneWarHubTest, ReLineUpDotUntilTheFinalsLineUpIsSeen) {
    March(10, true);
    // The bout list makes the player a finalist here although the day is still 10, and a bye
    // counts too.
    Receive(json{{"pd", WeiMianZhanModel::kPdBiWu}, {"operate", 1}, {"biwuList", {Bout(30, "me", "")}}, {"day", 10}});
    WeiMianZhanBaoMingPanel* hub = OpenHub();
    EXPECT_TRUE(hub->xiugaiPt.Get()->activeSelf());
    Click(hub->btnXiuGai1.Get());
    EXPECT_FALSE(hub->xiugaiPt.Get()->activeSelf());
    EXPECT_EQ(localStorage::getItem("p_3_WeiMianZhanZhenRong_2"), "1");
    // The first finals opening keeps the line-up open and the hub's dot stays out.
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
    // Working the dot out again must give the same answer, which shows that it follows the stored
    // key and not just the click.
    hub->UpdateRedPoint();
    EXPECT_FALSE(hub->xiugaiPt.Get()->activeSelf());
}

TEST_F(PlaneWarHubTest, FinalsButtonMarksTheRunningEvening) {
    StubPanel(1158);
    March(10, true);
    WeiMianZhanBaoMingPanel* hub = OpenHub();
    // The third evening starts at startTime4, and the 4 in the storage key below matches that
    // number.
    const int64_t e3 = model().day1Time + model().startTime4, d = model().juezhanDuration;
    Now(e3 + 6 * d + 1); // past the evening's window: nothing
    Click(hub->btnJueSai.Get());
    EXPECT_TRUE(localStorage::getItem("p3weimianzhan4JueZhan2").empty());
    Now(e3 + 1);
    Click(hub->btnJueSai.Get());
    EXPECT_EQ(localStorage::getItem("p3weimianzhan4JueZhan2"), "true");
    EXPECT_TRUE(localStorage::getItem("p3weimianzhan3JueZhan2").empty());
}

TEST_F(PlaneWarHubTest, DotsFollowMailsAndSignUp) {
    auto mail = [](int id, int type, bool got) {
        return json{{"a", id}, {"b", type}, {"c", ""}, {"d", ""}, {"e", "3|0|1"}, {"f", 0}, {"g", got}, {"h", ""}, {"i", false}};
    };
    March(10, false);
    WeiMianZhanBaoMingPanel* hub = OpenHub();
    EXPECT_TRUE(hub->baomingPt.Get()->activeSelf());
    // An untaken mail of type 3 lights the reward dot. The type 1 mail is already taken, so the
    // review dot stays dark until the next message brings it untaken.
    Receive(json{{"pd", WeiMianZhanModel::kPdEmail}, {"operate", 1}, {"emails", {mail(1, 3, false), mail(2, 1, true)}}, {"rmb", 0}});
    EXPECT_TRUE(hub->weiMianJiangLiPt.Get()->activeSelf());
    EXPECT_FALSE(hub->huiguPt.Get()->activeSelf());
    Receive(json{{"pd", WeiMianZhanModel::kPdEmail}, {"operate", 1}, {"emails", {mail(2, 1, false)}}, {"rmb", 0}});
    EXPECT_TRUE(hub->huiguPt.Get()->activeSelf());
    EXPECT_TRUE(hub->jueSaiPt.Get()->activeSelf());
    March(10, true);
    EXPECT_FALSE(hub->baomingPt.Get()->activeSelf());
    EXPECT_TRUE(hub->btnXiuGai.Get()->activeSelf());
    EXPECT_FALSE(hub->btnBaoMing.Get()->activeSelf());
}

TEST_F(PlaneWarHubTest, SignUpNeedsLevelSixtyOrARebirth) {
    StubPanel(1156);
    March(10, false);
    game().dataPool->roleVo.level = 59;
    WeiMianZhanBaoMingPanel* hub = OpenHub();
    Click(hub->btnBaoMing.Get());
    EXPECT_EQ(LastTip(), "您的实力还不足以参加位面战，0转60级后即可参加。");
    EXPECT_FALSE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
    // The level is still 59: one rebirth is enough by itself, and the open hub sees it on the next
    // click.
    reborn = 1;
    Click(hub->btnBaoMing.Get());
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBuZhenPanel));
}

TEST_F(PlaneWarHubTest, IntroTypesOneCharacterAStepThenOpensTheHub) {
    March(10, false);
    auto* intro = Open<WeiMianZhanBaoMingFirstPanel>(PANEL_ID::WeiMianZhanBaoMingFirstPanel);
    ASSERT_TRUE(intro);
    // Fresh texts typed from the start.
    intro->originStr1 = "天启";
    intro->originStr2 = "费伦战";
    intro->nowIndex = 0;
    ASSERT_TRUE(intro->txtWord1.Get());
    std::vector<std::string> one, two;
    // Round i shows the text after i steps: two steps fill the first word, the next three fill the
    // second, and it then stays complete. Steps count characters, not bytes, as these characters
    // take three bytes each in UTF-8.
    for (int i = 0; i < 8; ++i) {
        Frame();
        one.push_back(intro->txtWord1.Get()->text());
        two.push_back(intro->txtWord2.Get()->text());
        AdvanceTime(1.6);
    }
    EXPECT_EQ(one[0], "");
    EXPECT_EQ(one[1], "天");
    EXPECT_EQ(one[2], "天启");
    EXPECT_EQ(two[3], "费");
    EXPECT_EQ(two[4], "费伦");
    EXPECT_EQ(two[5], "费伦战");
    EXPECT_EQ(two[7], "费伦战");
    EXPECT_TRUE(intro->objTianQi.Get()->activeSelf());
    // Destroying the intro is what leads to the hub, which is open once time has moved on.
    ui->Destroy(PANEL_ID::WeiMianZhanBaoMingFirstPanel);
    AdvanceTime(1);
    EXPECT_TRUE(IsOpen(PANEL_ID::WeiMianZhanBaoMingPanel));
}
