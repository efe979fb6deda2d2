/*
 * Plays the server and the player for three camp-war screens: the hub, the sign-up window and the
 * task list. A test sets the clock, feeds war or task messages through Receive, opens the real
 * panel, and then reads labels, visibility, tips and sent requests by object path. Each screen has
 * its own fixture on top of CampWarTest, which registers the templates, stub panels or table rows
 * that screen needs. Time matters as much as messages: some labels are checked after a new
 * message, others after nothing but a frame at a later clock.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CampWarFixture.h"
#include "core/DataPool.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanBaoMingPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanPanel.h"
#include "pvp/campwar/panels/ZhenYingZhanTaskBar.h"
#include "pvp/campwar/panels/ZhenYingZhanTaskPanel.h"
#include "startup/config/StaticZhenYingZhanTaskPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"

using nlohmann::json;

namespace {

// The hub base inside a hub template of its own, bound the way the two hubs bind it.
constexpr const char* kHub = R"({"format":1,"root":{"name":"Hub","layer":20,"components":[{"type":"UIPanel","depth":0},
 {"type":"ZhenYingZhanPanel","panelIdString":"ZhenYingZhanHuiZhanMainPanel",
  "imgZhenYing":"base/imgZhenYing:UITexture","imgFlag":"base/imgFlag:UITexture","imgHero":"base/imgHero",
  "txtDay":"base/phase/txtDay:UILabel","txtJiFen":"base/top/txtJiFen:UILabel",
  "txtJiFenWoFang":"base/share/txtJiFenWoFang:UILabel","txtJiFenDiFang":"base/share/txtJiFenDiFang:UILabel",
  "txtZhenYingBi":"base/top/txtZhenYingBi:UILabel","txtRank":"base/top/txtRank:UILabel",
  "txtTime":"base/phase/txtTime:UILabel","txtJieDuan":"base/phase/txtJieDuan:UILabel","txtDesc":"base/bubble/txtDesc:UILabel",
  "btnRank":"base/btns/btnRank","btnTask":"base/btns/task/btnTask","btnShop":"base/btns/btnShop","btnInfo":"base/btns/btnInfo",
  "tweenScaleBubble":"base/bubble:TweenScale","taskPoint":"base/btns/task/taskPoint"}],
 "children":[{"name":"base","include":"UI/ZhenYingZhanPanel/ZhenYingZhanPanel"}]}})";
// The "Hub" part is the root name in the template above and "base" its included child, so renaming
// either breaks the lookups below.
constexpr const char* kH = "UIRoot/Center/Hub/base/";
constexpr const char* kB = "UIRoot/Center/ZhenYingZhanBaoMingPanel/Window/";

class CampWarHubTest : public CampWarTest {
protected:
    // The hub template has to be registered before a test opens the panel, hence in the
    // constructor. The stubs stand in for panels these tests do not look into.
    CampWarHubTest() {
        files["UI/ZhenYingZhanPanel/ZhenYingZhanHuiZhanMainPanel"] = kHub;
        StubPanel(1124);
        StubPanel(1134);
    }
    ZhenYingZhanPanel* OpenHub() { return Open<ZhenYingZhanPanel>(PANEL_ID::ZhenYingZhanHuiZhanMainPanel); }
};

// Each side is rounded by itself: 1 of 3 is 33.3, shown as 33%, and 2 of 3 is 66.7, shown as 67%.
// With no score on either side the total is zero, and both shares must read 0% instead of dividing
// by it.
TEST_F(CampWarHubTest, ScoreSharesRoundApartAndNeverDivideByZero) {
    struct Case {
        int64_t own, enemy;
        const char *a, *b;
    };
    for (const Case& c : {Case{1, 2, "33%", "67%"}, Case{2, 1, "67%", "33%"}, Case{1, 1, "50%", "50%"}, Case{0, 0, "0%", "0%"}}) {
        const auto [a, b] = ZhenYingZhanPanel::Shares(c.own, c.enemy);
        EXPECT_EQ(a, c.a) << c.own << ":" << c.enemy;
        EXPECT_EQ(b, c.b) << c.own << ":" << c.enemy;
    }
}

// The own share is camp 2's: 2 of 1 + 2 points gives 67%, leaving 33% for camp 1.
TEST_F(CampWarHubTest, APlayerOfNeitherCampCountsTheSecondAsHisOwn) {
    // camp 1 scores 1 (overall), camp 2 scores 2 on its roads
    Receive(War(2, {{"b1", 5}, {"u", 1}, {"v", 0}, {"k", 1}, {"m", 1}}));
    OpenHub();
    EXPECT_EQ(Text(std::string(kH) + "share/txtJiFenWoFang"), "67%");
    EXPECT_EQ(Text(std::string(kH) + "share/txtJiFenDiFang"), "33%");
    // opening asks for the war and for the camp-war ranking
    ASSERT_EQ(Sent(293).size(), 1u);
    EXPECT_EQ(Sent(293)[0]["operate"], 5);
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_EQ(Sent(20)[0]["rankId"], 9);
}

// War day n begins at kStart + (n - 1) days, so day 5 is set as four days after the start. The
// message is sent again after every clock change, so the labels are read after a refresh.
TEST_F(CampWarHubTest, PhaseLabelAndCountdownFollowTheDay) {
    const std::string jieDuan = std::string(kH) + "phase/txtJieDuan", time = std::string(kH) + "phase/txtTime";
    Now(kStart + 4 * kDay);
    Receive(War(5));
    OpenHub();
    EXPECT_EQ(Text(jieDuan), "休战期");
    EXPECT_FALSE(Active(time));
    EXPECT_EQ(Text(std::string(kH) + "phase/txtDay"), "");

    Now(kStart + kDay);
    Receive(War(2));
    EXPECT_EQ(Text(jieDuan), "准备阶段");
    EXPECT_TRUE(Active(time));
    // The clock stands exactly at the beginning of day 2, so the countdown shows the whole
    // preparation time, which ends at 19:55.
    EXPECT_EQ(Text(time), "19:55:00");
    // The label runs one behind the war day, because day 1 is for signing up: war day 2 is the
    // first day of battle.
    EXPECT_EQ(Text(std::string(kH) + "phase/txtDay"), "第一天");

    // 19 * 60 + 55 = 1195 minutes, turned into milliseconds. The boundary itself already belongs
    // to the battle phase, and the countdown disappears with the preparation.
    Now(kStart + kDay + (19 * 60 + 55) * 60000LL);
    Receive(War(2));
    EXPECT_EQ(Text(jieDuan), "战斗阶段");
    EXPECT_FALSE(Active(time));
}

TEST_F(CampWarHubTest, TheTalkBubbleClosesOnItsTapAndNotAgainLater) {
    ZhenYingZhanPanel* hub = OpenHub();
    // The hub starts talking as soon as it opens, without a tap.
    ASSERT_TRUE(hub && hub->talking);
    Click(Find(std::string(kH) + "imgHero"));
    EXPECT_TRUE(hub->talking); // a tap on the hero while it talks changes nothing
    Click(Find(std::string(kH) + "bubble"));
    EXPECT_FALSE(hub->talking);
    Click(Find(std::string(kH) + "imgHero"));
    EXPECT_TRUE(hub->talking);
    // Left alone, the bubble closes by itself once its time has run out; the extra 0.1 steps just
    // past that moment.
    AdvanceTime(hub->talkCloseTime + 0.1);
    EXPECT_FALSE(hub->talking);
    Click(Find(std::string(kH) + "btns/task/btnTask"));
    EXPECT_EQ(ui->asked.back(), 1125);
}

class CampWarSignUpTest : public CampWarTest {
protected:
    ZhenYingZhanBaoMingPanel* OpenSignUp() { return Open<ZhenYingZhanBaoMingPanel>(PANEL_ID::ZhenYingZhanBaoMingPanel); }
};

// The remaining time is cut to whole seconds. 90061 is one day, one hour, one minute and one
// second, of which only days and hours show; 86400 is exactly one day, so the hours are left out;
// 3725 is 1:02:05. At 0 the sign-up has begun, and the countdown starts over with the 24 hours
// until its end.
TEST_F(CampWarSignUpTest, CountsDownToTheStartThenToTheEndOfSignUp) {
    StubPanel(1127);
    Receive(War(0));
    struct Case {
        int64_t before; // seconds before the start
        const char *time, *caption;
        bool button;
    };
    OpenSignUp();
    for (const Case& c : {Case{90061, "还有1天1小时", "开启倒计时", false}, Case{86400, "还有1天", "开启倒计时", false},
                          Case{3725, "1:02:05", "开启倒计时", false}, Case{0, "24:00:00", "报名倒计时", true}}) {
        SCOPED_TRACE(c.before);
        Now(kStart - c.before * 1000 - 500); // within that second, whatever the frame adds
        Frame();
        EXPECT_EQ(Text(std::string(kB) + "timeBg/txtTime"), c.time);
        EXPECT_EQ(Text(std::string(kB) + "timeBg/txtBaoMing"), c.caption);
        EXPECT_EQ(Active(std::string(kB) + "btnBaoMing"), c.button);
    }
    // The only message received said day 0, so the client moved the day on by the clock alone.
    EXPECT_EQ(model().zhenYingData.day, 1); // the sign-up day lets the editor edit
}

// The clock is already past the sign-up day, yet without a war message the window must neither
// count, offer a button nor hand over to the hub.
TEST_F(CampWarSignUpTest, NothingShowsUntilTheWarIsKnown) {
    OpenSignUp();
    Now(kStart + 2 * kDay);
    Frame();
    EXPECT_EQ(Text(std::string(kB) + "timeBg/txtTime"), "");
    EXPECT_FALSE(Active(std::string(kB) + "btnBaoMing"));
    EXPECT_FALSE(Active(std::string(kB) + "btnYiBaoMing"));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhenYingZhanBaoMingPanel));
}

TEST_F(CampWarSignUpTest, TheLevelGateLetsARebornRoleThrough) {
    StubPanel(1127);
    DataPool& pool = *game().dataPool;
    pool.zhuanShenModel = MakeOwnedService<ZhuanShenModel>();
    // One level below the required 50, so only the rebirth can open the way.
    pool.roleVo.level = 49;
    Receive(War(1));
    OpenSignUp();
    for (int reborn : {0, 1}) {
        SCOPED_TRACE(reborn);
        pool.zhuanShenModel->zhuanshen = reborn;
        ui->asked.clear();
        Click(Find(std::string(kB) + "btnBaoMing"));
        if (reborn) EXPECT_EQ(ui->asked, std::vector<int>{1127});
        else EXPECT_EQ(LastTip(), "主角等级达到50开放报名");
        // Closes the panel that the second round opened, so the check of a signed-up player starts
        // from the sign-up window again.
        ui->Destroy(PANEL_ID::ZhenYingZhanBuZhenPanel);
        Frame();
    }
    Receive(War(1, {{"a1", true}}));
    EXPECT_TRUE(Active(std::string(kB) + "btnYiBaoMing"));
    Click(Find(std::string(kB) + "btnYiBaoMing"));
    EXPECT_EQ(LastTip(), "您已报名本次阵营战");
}

// Day 1 ends at kStart + kDay. No new message arrives after that, so the open window has to notice
// the change from the clock.
TEST_F(CampWarSignUpTest, TheEndOfTheSignUpDayHandsOverToTheBattleDayHub) {
    StubPanel(1123);
    Receive(War(1));
    OpenSignUp();
    Now(kStart + kDay + 1000);
    Frame();
    Frame();
    EXPECT_FALSE(IsOpen(PANEL_ID::ZhenYingZhanBaoMingPanel));
    EXPECT_TRUE(IsOpen(PANEL_ID::ZhenYingZhanHuiZhanMainPanel));
}

class CampWarTaskTest : public CampWarTest {
protected:
    CampWarTaskTest() {
        AddTask(1, 3, "3|0|50", "参战三次");
        // Rewards are separated by '#', so this row has three of them, which the count of visible
        // drops relies on.
        AddTask(2, 1, "3|0|80#1|0|500#4|0|20", "获胜一次");
        AddTask(3, 5, "3|0|100", "参战五次");
        AddTask(4, 2, "3|0|10", "获胜两次");
        AddTask(5, 2, "3|0|10", "连胜两场");
    }
    static json States() {
        // 1 in progress, 2 claimed, 3 claimable above its target, 4 and 5 unreported
        return {{"pd", ZhenYingModel::kPdTask},
                {"als", {json{{"a", 1}, {"b", 1}, {"c", 0}, {"d", false}}, json{{"a", 2}, {"b", 1}, {"c", 0}, {"d", true}},
                         json{{"a", 3}, {"b", 6}, {"c", 0}, {"d", false}}}}};
    }
};

// Tasks 4 and 5 share a group and keep their id order, then come 3 (claimable), 1 (in progress)
// and 2 (claimed). The rows are sorted from the received state, without an open panel.
TEST_F(CampWarTaskTest, RowsSortUnreportedClaimableInProgressClaimed) {
    Receive(States());
    std::vector<int> order;
    for (const auto* row : ZhenYingZhanTaskPanel::SortedRows()) order.push_back(row->id);
    EXPECT_EQ(order, (std::vector<int>{4, 5, 3, 1, 2}));
}

TEST_F(CampWarTaskTest, ARowShowsProgressRewardsAndClaims) {
    Receive(States());
    auto* panel = Open<ZhenYingZhanTaskPanel>(PANEL_ID::ZhenYingZhanTaskPanel);
    ASSERT_TRUE(panel && panel->myScroller);
    // Finds a row by its task id, since its place in the list depends on the sorting. The cast
    // relies on this scroller holding task bars only; a bar without a table row is skipped, and an
    // id that is not shown gives null.
    auto bar = [&](int id) -> ZhenYingZhanTaskBar* {
        for (const auto& b : panel->myScroller->bars)
            if (auto* t = static_cast<ZhenYingZhanTaskBar*>(b.Get()); t && t->staticVo && t->staticVo->id == id) return t;
        return nullptr;
    };
    ZhenYingZhanTaskBar* claimable = bar(3);
    ASSERT_TRUE(claimable);
    // Progress is not capped at the target: 6 reported against 5 reads "6/5".
    EXPECT_EQ(claimable->txtTime->text(), "6/5");
    EXPECT_TRUE(claimable->btnLingQu->activeSelf());
    EXPECT_FALSE(claimable->btnDo->activeSelf());
    ZhenYingZhanTaskBar* unreported = bar(4);
    ASSERT_TRUE(unreported);
    EXPECT_EQ(unreported->txtTitle->text(), "获胜两次");
    // A task the server has not reported shows no progress at all, not a zero.
    EXPECT_EQ(unreported->txtTime->text(), "");
    EXPECT_FALSE(unreported->btnLingQu->activeSelf());
    ZhenYingZhanTaskBar* claimed = bar(2);
    ASSERT_TRUE(claimed);
    EXPECT_TRUE(claimed->btnFinish->activeSelf());
    // Counts the active drops only, because the list may hold more items than the row shows.
    int shown = 0;
    for (const auto& d : claimed->drops) shown += d->gameObject()->activeSelf();
    EXPECT_EQ(shown, 3);
    Click(claimable->btnLingQu.Get());
    ASSERT_EQ(Sent(295).size(), 1u);
    EXPECT_EQ(Sent(295)[0]["operate"], 2);
    EXPECT_EQ(Sent(295)[0]["id"], 3);
}

} // namespace
