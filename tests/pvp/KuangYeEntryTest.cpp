/*
 * Covers the event's entry panel: reward boxes, title buttons, countdown, the start and continue
 * buttons and the automatic steps. State messages, built with Run(..., true), feed the model, and
 * an open panel redraws from them without being opened again. Clicks are judged by the requests
 * sent, by the last tip and by which panel is open. Starting a run goes through the server: the
 * click sends a request, and the panel gives way to the run hub only when a message with a running
 * state comes back.
 */
#include "BattlefieldFixture.h"

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "hub/title/ChengHaoModel.h"
#include "platform/widgets/UISprite.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangBox.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangPanel.h"
#include "pvp/battlefield/model/KuangYeZhanChangModel.h"
#include "pvp/battlefield/panels/ZhanChangUi.h"
#include "startup/config/StaticKuangYeZhanChangRewardPool.h"

namespace {

constexpr const char* kWin = "UIRoot/Center/KuangYeZhanChangPanel/Window/";
std::string W(const std::string& rest) { return kWin + rest; }
std::string BoxPath(int n) { return W("groupBox/box" + std::to_string(n)); }

using State = KuangYeZhanChangBox::State;

class KuangYeEntryTest : public BattlefieldTest {
protected:
    KuangYeEntryTest() {
        tables.staticKuangYeZhanChangRewardPool = std::make_unique<StaticKuangYeZhanChangRewardPool>();
        // The third field of the reward string grows with the day, so a box's drops tell which row
        // it read: box 3 must hold "3|0|300".
        for (int day : {1, 2, 3}) {
            StaticKuangYeZhanChangRewardVo& row = tables.staticKuangYeZhanChangRewardPool->datapool.emplace_back();
            row.day = day;
            row.reward = "3|0|" + std::to_string(day * 100);
        }
    }
    State BoxState(int n) { return Find<KuangYeZhanChangBox>(BoxPath(n))->GetState(); }
    bool Opened() { return Open<KuangYeZhanChangPanel>(PANEL_ID::KuangYeZhanChangPanel) != nullptr; }
};

// A run in progress does not count as done: with p = 3 and e = 101 the bar shows 2 and box 3 stays
// locked, while with e = 0 the same 3 unlocks it. A box is claimed when its number is in
// hadRewards, otherwise claimable once the runs done reach its number. In these rows the dot is
// lit while fewer than 3 runs are done; a claimable box does not light it, as the last row shows.
TEST_F(KuangYeEntryTest, RunsDoneDriveBarBoxesAndDot) {
    struct Case {
        int runs, state;
        nlohmann::json claimed;
        int done;
        State box1, box2, box3;
        bool dot;
    };
    const Case cases[] = {
        {0, 0, nlohmann::json::array(), 0, State::Locked, State::Locked, State::Locked, true},
        {2, 0, nlohmann::json::array(), 2, State::Claimable, State::Claimable, State::Locked, true},
        {2, 0, {1}, 2, State::Claimed, State::Claimable, State::Locked, true},
        {3, 101, {1, 2}, 2, State::Claimed, State::Claimed, State::Locked, true},
        {3, 0, {1, 2}, 3, State::Claimed, State::Claimed, State::Claimable, false},
    };
    ASSERT_TRUE(Opened());
    EXPECT_EQ(Sent(320).size(), 1u);
    for (const Case& c : cases) {
        // The panel stays open over the whole table, so each later row also checks the redraw from
        // the one before. The counts s and k stay the same and are read after the loop.
        Receive(Run({{"p", c.runs}, {"e", c.state}, {"hadRewards", c.claimed}, {"s", 7}, {"k", 4}}, true));
        const std::string tag = std::to_string(c.runs) + "/" + std::to_string(c.state);
        EXPECT_EQ(Text(W("groupBox/txtChallengeTime")), std::to_string(c.done)) << tag;
        EXPECT_FLOAT_EQ(Find<plat::UISprite>(W("groupBox/progressBg/imgProgress"))->fillAmount(), c.done / 3.0f) << tag;
        EXPECT_EQ(BoxState(1), c.box1) << tag;
        EXPECT_EQ(BoxState(2), c.box2) << tag;
        EXPECT_EQ(BoxState(3), c.box3) << tag;
        EXPECT_EQ(Active(W("startPt")), c.dot) << tag;
        EXPECT_EQ(Active(W("btnContinue")), c.state != 0) << tag;
        EXPECT_EQ(Active(W("btnGo")), c.state == 0) << tag;
    }
    EXPECT_EQ(Text(W("txtCanZhan")), "累计参战[65fffd]7[-]次");
    EXPECT_EQ(Text(W("txt12Win")), "12胜[65fffd]4[-]次");
    // The marks follow the state: a claimed box shows only its claimed mark.
    EXPECT_TRUE(Active(BoxPath(1) + "/yilingQu"));
    EXPECT_FALSE(Active(BoxPath(1) + "/lingQu"));
    EXPECT_TRUE(Active(BoxPath(3) + "/kelingqu"));
}

// With two runs done and box 1 claimed, the boxes stand for the three answers: 2 is claimable, 1
// claimed, 3 locked. Requests pile up in Sent, so a size that stays at 1 means the later clicks
// sent nothing.
TEST_F(KuangYeEntryTest, BoxClicksClaimTipOrPreview) {
    Receive(Run({{"p", 2}, {"hadRewards", {1}}}, true));
    ASSERT_TRUE(Opened());
    Click(BoxPath(2));
    ASSERT_EQ(Sent(327).size(), 1u);
    EXPECT_EQ(Sent(327)[0]["rewardId"], 2);
    Click(BoxPath(1));
    EXPECT_EQ(LastTip(), "奖励已领取");
    EXPECT_EQ(Sent(327).size(), 1u);
    Click(BoxPath(3));
    EXPECT_EQ(Sent(327).size(), 1u);
    EXPECT_EQ(Find<KuangYeZhanChangBox>(BoxPath(3))->drops, "3|0|300");
}

TEST_F(KuangYeEntryTest, TitleButtonsFollowTwelveWinsAndOwnership) {
    ASSERT_TRUE(Opened());
    Receive(Run({{"k", 11}}, true));
    EXPECT_TRUE(Active(W("groupTitle/btnChaKanChengHao")));
    EXPECT_FALSE(Active(W("groupTitle/btnLingQuChengHao")));
    // The button is hidden at 11 wins, and a click that reaches it anyway must send nothing.
    Click(W("groupTitle/btnLingQuChengHao"));
    EXPECT_TRUE(Sent(326).empty());

    Receive(Run({{"k", 12}}, true));
    EXPECT_FALSE(Active(W("groupTitle/btnChaKanChengHao")));
    ASSERT_TRUE(Active(W("groupTitle/btnLingQuChengHao")));
    Click(W("groupTitle/btnLingQuChengHao"));
    EXPECT_EQ(Sent(326).size(), 1u);

    game().dataPool->chenghaoModel = MakeOwnedService<ChengHaoModel>();
    ChengHaoModel* titles = game().dataPool->chenghaoModel.get();
    // The title has to be in the model before the event is raised, because the panel rereads
    // ownership on RESPONSE_CHENGHAO. Ownership outranks the count: k is still 12, yet the claim
    // button gives way to the claimed mark.
    titles->chIds.push_back(100096);
    EventCenter::instance->CallEvent(Opcodes::RESPONSE_CHENGHAO, {});
    EXPECT_TRUE(Active(W("groupTitle/objYiLingQuChengHao")));
    EXPECT_FALSE(Active(W("groupTitle/btnLingQuChengHao")));
    EXPECT_FALSE(Active(W("groupTitle/btnChaKanChengHao")));
}

// Only the minutes are rounded up, after days and hours have been split off: 3599 seconds are 0
// hours and 59 minutes 59 seconds, shown as 60 minutes with no carry into the hour. Thirty seconds
// over a full hour count as one minute, and a negative rest reads as zero.
TEST(KuangYeTimeLeft, DaysHoursAndMinutesRoundedUp) {
    constexpr int64_t kS = 1000;
    struct Case {
        int64_t ms;
        const char* text;
    };
    for (const Case& c : {Case{(86400 + 3 * 3600 + 30) * kS, "1天03小时01分后结束"}, Case{2 * 3600 * kS, "0天02小时00分后结束"},
                          Case{-5 * kS, "0天00小时00分后结束"}, Case{(3600 - 1) * kS, "0天00小时60分后结束"},
                          Case{1500, "0天00小时01分后结束"}})
        EXPECT_EQ(KuangYeZhanChangPanel::TimeLeft(c.ms), c.text) << c.ms;
}

TEST_F(KuangYeEntryTest, CountdownShowsAndAnEndedWindowSendsNothing) {
    // Half a second over two hours: the frames before the redraw take less than that.
    Receive(Run({{"r", DataPool::ServerNow() + 2 * 3600 * 1000 + 500}}, true));
    ASSERT_TRUE(Opened());
    Frame();
    // Less than a second over the full two hours does not count as a further minute. Had the rest
    // slipped under two hours, the text would show 01 hour and 60 minutes by the rounding above.
    EXPECT_EQ(Text(W("txtTime")), "0天02小时00分后结束");

    // r is the end of the window on the server clock. An end already past leaves the countdown at
    // zero and makes the go button answer with a tip.
    Receive(Run({{"r", kSaturdayNoon - 1000}}, true));
    Frame();
    EXPECT_EQ(Text(W("txtTime")), "0天00小时00分后结束");
    Click(W("btnGo"));
    EXPECT_EQ(LastTip(), "活动已结束");
    EXPECT_TRUE(Sent(322).empty());
}

TEST_F(KuangYeEntryTest, StartSendsStartAndTheNextStateOpensTheRunHub) {
    Receive(Run({{"p", 1}}, true));
    ASSERT_TRUE(Opened());
    Click(W("btnGo"));
    ASSERT_EQ(Sent(322).size(), 1u);
    EXPECT_EQ(Sent(322)[0]["operate"], 0);
    // The request alone changes nothing on screen; the panel waits for the state message.
    EXPECT_TRUE(IsOpen(PANEL_ID::KuangYeZhanChangPanel));
    Receive(Run({{"p", 2}, {"e", 101}}, true));
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::KuangYeZhanChangPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::KuangYeZhanChangBattlePanel));
}

TEST_F(KuangYeEntryTest, ContinueOpensTheRunHubWithoutSending) {
    // A non-zero e means a run is under way, so the continue button has only to switch panels.
    Receive(Run({{"p", 2}, {"e", 99}}, true));
    ASSERT_TRUE(Opened());
    Click(W("btnContinue"));
    Frame();
    EXPECT_TRUE(Sent(322).empty());
    EXPECT_TRUE(IsOpen(PANEL_ID::KuangYeZhanChangBattlePanel));
    EXPECT_FALSE(IsOpen(PANEL_ID::KuangYeZhanChangPanel));
}

// The automatic steps themselves; the button that starts them is wired only in a debug build.
TEST_F(KuangYeEntryTest, AutoStepsAnswerEachStateWithTheFirstChoice) {
    KuangYeZhanChangPanel* panel = Open<KuangYeZhanChangPanel>(PANEL_ID::KuangYeZhanChangPanel);
    ASSERT_TRUE(panel);
    struct Case {
        nlohmann::json keys;
        int operate, id; // -1: nothing sent
    };
    // Where the state brings offers, the first one is taken: 10005. State 1001 brings none, and
    // with 10001 and 10002 held the pick is 10003. State 2 with an empty offer list and state 3
    // must send nothing.
    const Case cases[] = {
        {{{"e", 103}, {"f", {10005, 10006, 10007}}}, 103, 10005},
        {{{"e", 2}, {"f", nlohmann::json::array()}}, -1, 0},
        {{{"e", 1}}, 1, 2},
        {{{"e", 1001}, {"heros", Heros(2)}}, 1001, 10003},
        {{{"e", 3}}, -1, 0},
    };
    for (const Case& c : cases) {
        Receive(Run(c.keys, true));
        // Clearing comes after the state is received, so that what Sent returns below is the work
        // of AutoStep alone.
        session().ClearRequests();
        panel->AutoStep();
        const auto sent = Sent(322);
        if (c.operate < 0) {
            EXPECT_TRUE(sent.empty()) << c.keys.dump();
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.keys.dump();
        EXPECT_EQ(sent[0]["operate"], c.operate);
        EXPECT_EQ(sent[0]["id"], c.id);
    }
    // State 99 takes two requests from one step: the line-up in 321, filled with the six held
    // heroes, and the start in 322.
    Receive(Run({{"e", 99}, {"heros", Heros(6)}}, true));
    session().ClearRequests();
    panel->AutoStep();
    ASSERT_EQ(Sent(321).size(), 1u);
    EXPECT_EQ(Sent(321)[0]["duiwu"], nlohmann::json({10001, 10002, 10003, 10004, 10005, 10006}));
    EXPECT_EQ(Sent(322).at(0)["operate"], 99);
    Receive(Run({{"e", 0}}, true));
    panel->AutoStep();
    EXPECT_EQ(LastTip(), "自动挑战结束");
}

} // namespace
