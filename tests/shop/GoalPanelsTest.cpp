// The 7-day and 15-day screens: their tabs, goal rows, points boxes, day dots and dates.
#include "GoalsFixture.h"

#include "platform/widgets/UILabel.h"
#include "startup/config/StaticActive15Pool.h"
#include "startup/config/StaticActive7Pool.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "shop/activity/Active15Box.h"
#include "shop/activity/Active15Panel.h"
#include "shop/activity/Active7Bar.h"
#include "shop/activity/Active7Box.h"
#include "shop/activity/Active7Panel.h"
#include "shop/activity/ActivityUi.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/SelectGroup.h"

namespace {

using nlohmann::json;

class GoalPanelsTest : public GoalsTest {
protected:
    // The clock is set first, since the open day comes from it, and the message arrives before the
    // panel opens, so the first draw already has the goals. If the panel doesn't open, the logged
    // errors become test failures and null is returned for the caller's ASSERT.
    Active7Panel* Open7(int64_t now, const std::vector<json>& goals) {
        Now(now);
        Receive(State7(goals));
        Active7Panel* p = Open<Active7Panel>(PANEL_ID::Active7Panel);
        if (!p)
            for (const std::string& e : log.Errors()) ADD_FAILURE() << e;
        return p;
    }
    // The index is the place in the sorted list, which changes when a goal's state does, so a bar
    // has to be fetched again after a message. The cast is unchecked; the panels here must use
    // goal bars.
    static ActiveGoalBar* Row(ActiveEventPanel* p, int i) { return static_cast<ActiveGoalBar*>(p->myScroller->GetBar(i)); }
    // Reads the scroller's data and not its bars, so the ids come in list order whether or not a
    // row is in view. The data holds a pointer to a 7-day or a 15-day table row; the pointer form
    // of any_cast gives null for the other kind, and an entry of neither kind is left out.
    static std::vector<int> RowIds(ActiveEventPanel* p) {
        std::vector<int> ids;
        for (const auto& d : p->myScroller->datas) {
            if (const auto* r7 = std::any_cast<const StaticActive7Vo*>(&d->data)) ids.push_back((*r7)->id);
            else if (const auto* r15 = std::any_cast<const StaticActive15Vo*>(&d->data)) ids.push_back((*r15)->id);
        }
        return ids;
    }
    static int EnabledTabs(ActiveEventPanel* p) {
        int n = 0;
        for (const auto& t : p->radioGroup->selects) n += t->Enable() ? 1 : 0;
        return n;
    }
    // Days count from 1 and tabs from 0. A day of 0 would wrap to a huge index, so pass 1 or more.
    static plat::GameObject* Tab(ActiveEventPanel* p, int day) { return p->radioGroup->selects[size_t(day - 1)]->gameObject(); }
};

TEST_F(GoalPanelsTest, OpeningAsksForTheStateAndOpensOnlyTheDaysReached) {
    Active7Panel* p = Open7(kStart, {Goal(7001, 1)});
    ASSERT_TRUE(p);
    // Request 253 has two uses: operate 1 with id 0 asks for the event's state, and operate 0 with
    // a goal's id claims that goal.
    const auto sent = Sent(253);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], 0);
    EXPECT_EQ(sent[0]["operate"], 1);
    EXPECT_EQ(p->activeType, 7);
    EXPECT_EQ(EnabledTabs(p), 1);
    EXPECT_EQ(p->txtEndTime->text(), "2023年11月14日-2023年11月20日"); // ends 00:00 of day 8
    EXPECT_EQ(RowIds(p), (std::vector<int>{7002, 7001})); // a goal without a record comes first
}

TEST_F(GoalPanelsTest, AClosedDayOnlyTellsWhenItOpens) {
    Active7Panel* p = Open7(kStart + 2 * kDay, {});
    ASSERT_TRUE(p);
    EXPECT_EQ(EnabledTabs(p), 3);
    EXPECT_EQ(p->nowSelect, 3);
    EXPECT_FLOAT_EQ(p->barScroller->clipOffset().x, 0); // a week's tabs all fit: the strip stays
    Click(Tab(p, 5));
    EXPECT_EQ(LastTip(), "第5天开启");
    EXPECT_EQ(p->nowSelect, 3);
    // The refused tap leaves day 3's list in place. Day 3 also has 7009, but as a points goal of
    // type 21 it belongs to a box and not to the rows.
    EXPECT_EQ(RowIds(p), (std::vector<int>{7007, 7008}));
    Click(Tab(p, 1));
    EXPECT_EQ(p->nowSelect, 1);
    EXPECT_EQ(RowIds(p), (std::vector<int>{7001, 7002}));
}

// 7104 has a record with 0 progress and ranks as running: having no record makes a goal unstarted,
// not having no progress. 7100 before 7103, 7101 before 7104 and 7102 before 7105 check that goals
// of equal rank keep the table's order.
TEST_F(GoalPanelsTest, RowsGoUnstartedClaimableRunningClaimedAndKeepTableOrderWithinARank) {
    for (int i = 0; i < 6; ++i) Insert7(7100 + i, 1, 10, "3|0|1", 1);
    // 7001, 7002: no record; 7100 and 7103 claimable; 7101 and 7104 running; 7102 and 7105 claimed.
    Active7Panel* p = Open7(kStart, {Goal(7100, 10), Goal(7101, 1), Goal(7102, 10, true), Goal(7103, 12), Goal(7104, 0),
                                     Goal(7105, 10, true)});
    ASSERT_TRUE(p);
    EXPECT_EQ(RowIds(p), (std::vector<int>{7001, 7002, 7100, 7103, 7101, 7104, 7102, 7105}));
}

TEST_F(GoalPanelsTest, ANewMessageKeepsTheScrollAndAnotherDayStartsAtTheTop) {
    // Eight more goals bring day 1 to ten rows, enough to scroll. The clock is on day 2 so that
    // there is a second open tab to switch to, which is also why day 1 must be picked by hand.
    for (int i = 0; i < 8; ++i) Insert7(7100 + i, 1, 10, "3|0|1", 1);
    Active7Panel* p = Open7(kStart + kDay, {});
    ASSERT_TRUE(p);
    Click(Tab(p, 1));
    p->myScroller->MoveToOffset({0, -300});
    Frame();
    // The record moves 7100 from unstarted to running, so the rows are sorted anew under the
    // player, and the offset of -300 must still hold.
    Receive(State7({Goal(7100, 1)}));
    EXPECT_FLOAT_EQ(p->myScroller->panel->clipOffset().y, -300);
    // Returning to the same day also starts at the top: the offset is not remembered for each day.
    Click(Tab(p, 2));
    Click(Tab(p, 1));
    EXPECT_FLOAT_EQ(p->myScroller->panel->clipOffset().y, 0);
}

TEST_F(GoalPanelsTest, DayDotsMarkOpenDaysWithAClaimableGoal) {
    Active7Panel* p = Open7(kStart + 2 * kDay, {Goal(7001, 5), Goal(7004, 10, true), Goal(7005, 0, true, 10),
                                                Goal(7007, 3), Goal(7010, 20)});
    ASSERT_TRUE(p);
    ASSERT_EQ(p->pts.size(), 7u);
    // Day 1 has 7001 at 5 of 5. Day 2's records are both claimed, and day 3's 7007 is at 3 of 15.
    // Day 4's 7010 is reached at 20 of 20, but the clock is on day 3 and that day is still closed.
    const bool want[] = {true, false, false, false, false, false, false};
    for (size_t j = 0; j < 7; ++j) EXPECT_EQ(Shown(p->pts[j]), want[j]) << "day " << j + 1;
}

TEST_F(GoalPanelsTest, RowsShowProgressByTypeAsManyRewardsAsIconsAndClaimOnce) {
    // Four rewards are given to a row with three icons: the first three are shown and the fourth
    // is left out.
    Insert7(7100, 1, 10, "3|0|1#3|0|2#3|0|3#3|0|4", 1);
    Active7Panel* p = Open7(kStart, {Goal(7100, 10), Goal(7001, 2)});
    ASSERT_TRUE(p);
    ASSERT_EQ(RowIds(p), (std::vector<int>{7002, 7100, 7001}));
    ActiveGoalBar* rich = Row(p, 1);
    ASSERT_EQ(rich->drops.size(), 3u);
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_TRUE(rich->drops[j]->gameObject()->activeSelf());
        EXPECT_EQ(rich->drops[j]->drop, "3|0|" + std::to_string(j + 1));
    }
    EXPECT_EQ(rich->txtTime->text(), "10/10");
    EXPECT_TRUE(Shown(rich->btnLingQu));
    EXPECT_FALSE(Shown(rich->btnDo));
    EXPECT_TRUE(Shown(Row(p, 2)->btnDo));
    EXPECT_EQ(Row(p, 2)->txtTime->text(), "2/5");
    EXPECT_FALSE(Row(p, 2)->drops[2]->gameObject()->activeSelf()); // two rewards, three icons

    // Opening the panel has already sent a 253 to ask for the state; without the clear it would be
    // counted along with the claim.
    session().ClearRequests();
    Click(rich->btnLingQu.Get());
    EXPECT_FALSE(Pressable(rich->btnLingQu.Get())); // a second tap waits for the answer
    const auto sent = Sent(253);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], 7100);
    EXPECT_EQ(sent[0]["operate"], 0);
    // The answer marks 7100 as claimed, which moves it from second place to last, so its bar is
    // looked up again at index 2.
    Receive(State7({Goal(7100, 10, true), Goal(7001, 2)}));
    EXPECT_EQ(RowIds(p), (std::vector<int>{7002, 7001, 7100}));
    ActiveGoalBar* claimed = Row(p, 2);
    EXPECT_TRUE(Shown(claimed->btnFinish));
    EXPECT_FALSE(Shown(claimed->btnLingQu));
}

// The same goal is sent with 15 in param and then with 15 in num. Just the first counts toward the
// target of 15; the second leaves the row with its go button and nothing to claim.
TEST_F(GoalPanelsTest, FifteenDayRowsCountParamForType28) {
    Now(kStart);
    Receive(State15({Goal(15003, 0, false, 15)}, 3));
    Active15Panel* p = Open<Active15Panel>(PANEL_ID::Active15Panel);
    ASSERT_TRUE(p);
    ASSERT_EQ(RowIds(p), (std::vector<int>{15003}));
    EXPECT_TRUE(Shown(Row(p, 0)->btnLingQu));
    EXPECT_EQ(Row(p, 0)->txtTime->text(), "15/15");
    Receive(State15({Goal(15003, 15, false, 0)}, 3));
    EXPECT_TRUE(Shown(Row(p, 0)->btnDo));
    EXPECT_FALSE(Shown(Row(p, 0)->btnLingQu));
}

TEST_F(GoalPanelsTest, FifteenDayStripFollowsTheDayAndTheLabelNamesTheLastInstant) {
    // The strip rests at 0 on day 1, and the middle days fit 110 for each day past the fourth: day
    // 6 gives 220 and day 10 gives 660. Day 11 would give 770 by that rule but already sits at the
    // far end, 930, like day 15.
    for (auto [day, offset] : {std::pair{1, 0.0f}, {6, 220.0f}, {10, 660.0f}, {11, 930.0f}, {15, 930.0f}}) {
        Receive(State15({}, day));
        Active15Panel* p = Open<Active15Panel>(PANEL_ID::Active15Panel);
        ASSERT_TRUE(p);
        EXPECT_FLOAT_EQ(p->barScroller->clipOffset().x, offset) << day;
        // The strip's object moves against its clip offset by the same amount, so the visible
        // window stays in place while the tabs slide under it.
        EXPECT_FLOAT_EQ(p->barScroller->gameObject()->localPosition().x, -offset) << day;
        EXPECT_EQ(EnabledTabs(p), day);
        EXPECT_EQ(p->txtEndTime->text(), "2023年12月2日 00:00"); // 18 days on
        // The scroll position is checked as it stands on opening, so the panel is closed before
        // the next day's message.
        ui->Destroy(PANEL_ID::Active15Panel);
        AdvanceTime(1);
    }
}

TEST_F(GoalPanelsTest, SevenDayBoxesClaimAReachedRewardElseSayWhatItIs) {
    // Box 7003 (30 points) claimed, 7006 (60) reached, 7009 (90) short with param past it.
    Active7Panel* p = Open7(kStart + 2 * kDay, {Goal(7003, 70, true), Goal(7006, 70), Goal(7009, 70, false, 200),
                                                Goal(7021, 105)});
    ASSERT_TRUE(p);
    ASSERT_GE(p->boxes.size(), 3u);
    auto* claimed = static_cast<Active7Box*>(p->boxes[0].Get());
    EXPECT_TRUE(Shown(claimed->yilingqu));
    EXPECT_FALSE(Shown(claimed->kelingqu));
    EXPECT_TRUE(Shown(p->boxes[1]->kelingqu));
    EXPECT_FALSE(Shown(p->boxes[2]->kelingqu)); // boxes count num only
    EXPECT_EQ(p->txtProgressBar->text(), "105");
    // The last box, 7021, needs 30 points for each of 7 days, 210 in all, and 105 of them fill
    // half the bar.
    EXPECT_FLOAT_EQ(p->progress->fillAmount(), 0.5f);

    session().ClearRequests();
    // A claimed box sends nothing and answers with a tip and a preview of its reward, item 20101
    // from "5|20101|1".
    Click(claimed->gameObject());
    EXPECT_EQ(LastTip(), "奖励已领取");
    EXPECT_TRUE(ui->Asked(2003));
    EXPECT_EQ(previews, (std::vector<std::string>{"item 20101 hide"}));
    Click(p->boxes[1]->gameObject());
    const auto sent = Sent(253);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["id"], 7006);
    EXPECT_EQ(sent[0]["operate"], 0);
    // The reached box sent its claim without a preview, so the one entry is still that of the
    // claimed box.
    EXPECT_EQ(previews.size(), 1u);
}

// Both boxes are claimed, with 90 points over their targets of 40 and 80, so a click can't send a
// claim. They differ in reward: the first holds an item of type 5 and gives the tip alone, the
// second a reward of type 8 and opens its detail panel.
TEST_F(GoalPanelsTest, FifteenDayBoxesPreviewOnlyTheHeroBox) {
    Receive(State15({Goal(210101, 90, true), Goal(210102, 90, true)}, 2));
    Active15Panel* p = Open<Active15Panel>(PANEL_ID::Active15Panel);
    ASSERT_TRUE(p);
    Click(p->boxes[0]->gameObject());
    EXPECT_EQ(LastTip(), "奖励已领取");
    EXPECT_TRUE(previews.empty());
    Click(p->boxes[1]->gameObject());
    EXPECT_EQ(previews, (std::vector<std::string>{"detail 2009 8|10003|1"}));
    EXPECT_TRUE(ui->Asked(2009));
}

TEST_F(GoalPanelsTest, RewardPreviewsOpenTheirPanelByType) {
    const struct {
        const char* reward;
        int panel;
        const char* filled;
    } cases[] = {
        {"5|20101|3", 2003, "item 20101 hide"},
        {"6|11700201|1", 2005, "equip 11700201 level 0 atts 1"},
        {"8|10003|1", 2009, "detail 2009 8|10003|1"},
        {"3|0|50", 2004, "detail 2004 3|0|50"},
    };
    // Both records are emptied for each case, so the exact comparison also catches a second panel
    // opened by the same reward.
    for (const auto& c : cases) {
        previews.clear();
        ui->asked.clear();
        ActivityUi::PreviewByType(c.reward, false);
        EXPECT_EQ(ui->asked, (std::vector<int>{c.panel})) << c.reward;
        EXPECT_EQ(previews, (std::vector<std::string>{c.filled})) << c.reward;
    }
    ui->asked.clear();
    // Type 6 is looked up in the equipment table, which holds 11700201 alone, so 404 finds no row.
    // The next text has no type, id and count to split. Neither may open a panel.
    ActivityUi::PreviewByType("6|404|1", false); // no such piece
    ActivityUi::PreviewByType("garbage", false);
    EXPECT_TRUE(ui->asked.empty());
}

} // namespace
