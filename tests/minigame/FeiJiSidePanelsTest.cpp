/*
 * Checks the side panels outside the flight: offline income, rebirth, sign-in, daily tasks,
 * achievements and ranking. A test feeds role or task data in through Receive2004, opens the
 * panel, reads its labels and marks, clicks, and then looks at the messages recorded by Sent or at
 * the last tip. Panels read the static tables, so the fixtures put their own rows there in the
 * constructor, after the base fixture has filled its defaults and before a panel opens. Pure
 * calculations are tested through static functions without opening anything.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "RunFixture.h"
#include "core/DataPool.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/panels/FeiJiChengJiuBar.h"
#include "minigame/panels/FeiJiChengJiuPanel.h"
#include "minigame/panels/FeiJiEveryDayTaskBar.h"
#include "minigame/panels/FeiJiEveryDayTaskPanel.h"
#include "minigame/panels/FeiJiOfflinePanel.h"
#include "minigame/panels/FeiJiQianDaoPanel.h"
#include "minigame/panels/FeiJiRankBar.h"
#include "minigame/panels/FeiJiRankPanel.h"
#include "minigame/panels/FeiJiZhuanShenPanel.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticFeiJiChengJiuPool.h"
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"
#include "startup/config/StaticFeiJiLevelUpPool.h"
#include "startup/config/StaticFeiJiQianDaoPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"

using nlohmann::json;

namespace {

// Uses the message's short keys: a is the task id, b the progress and c the claimed flag.
json Task(int id, int param, bool claimed = false) { return {{"a", id}, {"b", param}, {"c", claimed}}; }

// Replaces the whole task table. The rows differ in target and in number of rewards: task 1 has
// none, task 2 has one and task 3 has two, parted by #. A free function, because fixtures with
// different bases (MiniGameTest and RunTest) both need it.
void TaskRows(StaticDataPool& tables) {
    tables.staticFeiJiEveryDayTaskPool = std::make_unique<StaticFeiJiEveryDayTaskPool>();
    for (auto [id, target, rewards] : {std::tuple{1, 5, ""}, {2, 1, "2|0|10"}, {3, 10, "2|0|10#2|0|20"}}) {
        StaticFeiJiEveryDayTaskVo& r = tables.staticFeiJiEveryDayTaskPool->datapool.emplace_back();
        r.id = id;
        r.targetNum = target;
        r.desc = "任务" + std::to_string(id);
        r.jszReward = rewards;
    }
}

std::string Label(const plat::Ref<plat::UILabel>& l) { return l.Get() ? l->text() : "<none>"; }

using FeiJiSidePanelsTest = MiniGameTest;

// Income is the level per minute, paid in whole steps of five minutes, and the time must exceed
// the first five: 300000 ms gives 0 and one more millisecond gives 50. Seven minutes still pay one
// step. Two days pay 14400, which is 1440 minutes at level 10, so the time is capped at one day.
// Level 0 and a negative time give 0.
TEST(FeiJiOfflineGold, Table) {
    const struct {
        int64_t ms;
        int level;
        int32_t gold;
    } cases[] = {{300000, 10, 0},     {300001, 10, 50},  {600000, 10, 100}, {7 * 60000, 10, 50},
                 {2 * 86400000LL, 10, 14400}, {3600000, 0, 0}, {-5000, 10, 0}};
    for (const auto& c : cases) EXPECT_EQ(FeiJiOfflinePanel::OfflineGold(c.ms, c.level), c.gold) << c.ms << " at " << c.level;
}

TEST_F(FeiJiSidePanelsTest, OfflineShowsTheHighestLevelsIncomeAndEitherButtonClaims) {
    for (const char* button : {"btnGetReward", "btnClose"}) {
        const int64_t now = game().dataPool->GetServerTime();
        // The role was last seen ten minutes ago and its highest part level is 10, hence 10 * 10 =
        // 100. The levels 3 and 1 do not count.
        Receive2004({{"roleData", Role({{"c", 3}, {"d", 10}, {"e", 1}, {"l", now - 600000}})}});
        auto* p = Open<FeiJiOfflinePanel>(PANEL_ID::FeiJiOfflinePanel);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Label(p->txtGold), "100");
        // Sent messages pile up over both rounds of the loop, so the check compares with the count
        // before the click.
        const size_t before = Sent(2010).size();
        testsupport::ClickListener(button == std::string("btnClose") ? p->btnClose.Get() : p->btnGetReward.Get());
        Frame();
        EXPECT_EQ(Sent(2010).size(), before + 1) << button;
        EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiOfflinePanel)) << button;
    }
}

TEST_F(FeiJiSidePanelsTest, RebirthFigureCountsEveryLevelRowUpToTheLevel) {
    // Level rows: part 1 costs 100, 200, 400; part 2 150, 300; part 3 120. At level 0 everywhere
    // the three level-0 rows (370) already count.
    const struct {
        // The figure is (gold + cost rows) / 1000, rounded down. 629 + 370 = 999 gives 0 and 630
        // gives 1. With levels 1, 1, 0 the rows are 300 + 450 + 120 = 870, and 1530 + 870 = 2400
        // gives 2.
        int gold, ranyou, dongli, jiasu;
        const char* figure;
    } cases[] = {{629, 0, 0, 0, "0"}, {630, 0, 0, 0, "1"}, {1530, 1, 1, 0, "2"}, {999, 2, 1, 0, "2"}};
    for (const auto& c : cases) {
        Receive2004({{"roleData", Role({{"a", c.gold}, {"c", c.ranyou}, {"d", c.dongli}, {"e", c.jiasu}})}});
        EXPECT_EQ(std::to_string(FeiJiZhuanShenPanel::ChengJiuFigure()), c.figure) << c.gold;
    }
    // Large gold does not wrap the sum.
    Receive2004({{"roleData", Role({{"a", 2147483000}, {"c", 2}})}});
    // The sum is 2147483970, above the 32-bit limit of 2147483647, so it has to be formed in 64
    // bits.
    EXPECT_EQ(FeiJiZhuanShenPanel::ChengJiuFigure(), (int64_t(2147483000) + 700 + 150 + 120) / 1000);
}

TEST_F(FeiJiSidePanelsTest, RebirthNeedsAPartAtItsLevelAndAnyRoleUpdateCloses) {
    // The table asks for level 20 in each part; 19 is one short, so the click yields a tip and no
    // message.
    Receive2004({{"roleData", Role({{"a", 50}, {"c", 19}, {"d", 2}, {"e", 3}})}});
    auto* p = Open<FeiJiZhuanShenPanel>(PANEL_ID::FeiJiZhuanShenPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Label(p->txtRanYou), "19");
    EXPECT_EQ(Label(p->txtDongLi), "2");
    EXPECT_EQ(Label(p->txtJiaSu), "3");
    EXPECT_EQ(Label(p->txtGold), "50");
    testsupport::ClickListener(p->btnZhuanShen.Get());
    EXPECT_EQ(LastTip(), "转身条件不足");
    EXPECT_TRUE(Sent(2008).empty());

    // A partial update: levels 2 and 3 of the other parts stay as they were. One part at 20 is
    // therefore enough for the request below.
    Receive2004({{"roleData", {{"c", 20}}}}); // any role update closes the panel
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiZhuanShenPanel));
    p = Open<FeiJiZhuanShenPanel>(PANEL_ID::FeiJiZhuanShenPanel);
    ASSERT_NE(p, nullptr);
    testsupport::ClickListener(p->btnZhuanShen.Get());
    EXPECT_EQ(Sent(2008).size(), 1u);
    // The request alone does not close the panel; that is left to the role update that follows.
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiZhuanShenPanel));
}

// Fills one week of sign-in rewards. Day 5 breaks the pattern of ten times the day, so a label
// reading 500 proves that the fifth slot shows the fifth row.
class FeiJiQianDaoTest : public MiniGameTest {
protected:
    FeiJiQianDaoTest() {
        tables.staticFeiJiQianDaoPool = std::make_unique<StaticFeiJiQianDaoPool>();
        for (int d = 1; d <= 7; ++d) {
            StaticFeiJiQianDaoVo& r = tables.staticFeiJiQianDaoPool->datapool.emplace_back();
            r.week = 1;
            r.day = d;
            r.reward = "2|0|" + std::to_string(d == 5 ? 500 : d * 10);
        }
    }
    // Turns the seven day slots into one string, a character per day: Y for the claimed mark, K
    // for the claimable one, a dot for neither. Y wins if both are active.
    std::string Marks(FeiJiQianDaoPanel& p) {
        std::string s;
        for (size_t i = 0; i < 7; ++i) s += p.yqds[i]->activeSelf() ? 'Y' : p.kqds[i]->activeSelf() ? 'K' : '.';
        return s;
    }
};

TEST_F(FeiJiQianDaoTest, DayMarksAndClaim) {
    // Key g is the day number and i tells whether today is claimed. With g 3 and i false, days 1
    // and 2 are done and day 3 is open, hence YYK.
    Receive2004({{"roleData", Role({{"g", 3}, {"i", false}})}});
    auto* p = Open<FeiJiQianDaoPanel>(PANEL_ID::FeiJiQianDaoPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Marks(*p), "YYK....");
    EXPECT_TRUE(p->kqds[2]->GetComponent<plat::TweenRotation>()->enabled());
    EXPECT_EQ(p->txts[4]->text(), "500");
    EXPECT_EQ(p->txts[0]->text(), "10");
    testsupport::ClickListener(p->btnLingQu.Get());
    EXPECT_EQ(Sent(2006).size(), 1u);
    Receive2004({{"roleData", {{"g", 4}, {"i", true}}}});
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiQianDaoPanel));
}

TEST_F(FeiJiQianDaoTest, TodayClaimedSpinsNothing) {
    // After a claim g has already moved on to 4, so the marks cover the g - 1 = 3 days before it
    // and day 4 is not offered yet.
    Receive2004({{"roleData", Role({{"g", 4}, {"i", true}})}});
    auto* p = Open<FeiJiQianDaoPanel>(PANEL_ID::FeiJiQianDaoPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Marks(*p), "YYY....");
    testsupport::ClickListener(p->btnLingQu.Get());
    EXPECT_EQ(LastTip(), "今天已领取");
    EXPECT_TRUE(Sent(2006).empty());
}

class FeiJiTaskPanelTest : public MiniGameTest {
protected:
    FeiJiTaskPanelTest() { TaskRows(tables); }
    // Searches active rows and skips those without a task. Returns null when the task has no row,
    // so callers assert before they use it.
    FeiJiEveryDayTaskBar* Row(int id) {
        for (FeiJiEveryDayTaskBar* b : ui->gameObject()->GetComponentsInChildren<FeiJiEveryDayTaskBar>(false))
            if (b->taskVo && b->taskVo->taskId == id) return b;
        return nullptr;
    }
    // Reads the order from the data pool's model, not from the rows, to show that the model's own
    // list is sorted.
    std::vector<int> ModelOrder() {
        std::vector<int> ids;
        for (const auto& t : pool().everyDayTaskModel.cells) ids.push_back(t->taskId);
        return ids;
    }
};

TEST_F(FeiJiTaskPanelTest, SortedInTheModelFinishedAndClaimedFirst) {
    // Sent as 3, 1, 2. Task 2 has no progress but is claimed, and task 3 stands at exactly 10 of
    // 10; both must come before the unfinished task 1.
    Receive2004({{"taskData", {Task(3, 10), Task(1, 0), Task(2, 0, true)}}});
    ASSERT_NE(Open<FeiJiEveryDayTaskPanel>(PANEL_ID::FeiJiEveryDayTaskPanel), nullptr);
    EXPECT_EQ(ModelOrder(), (std::vector<int>{2, 3, 1}));
}

TEST_F(FeiJiTaskPanelTest, RowsShowProgressRewardsAndClaim) {
    Receive2004({{"taskData", {Task(3, 12), Task(1, 2), Task(2, 1, true)}}});
    ASSERT_NE(Open<FeiJiEveryDayTaskPanel>(PANEL_ID::FeiJiEveryDayTaskPanel), nullptr);
    Frame();
    FeiJiEveryDayTaskBar* over = Row(3);
    ASSERT_NE(over, nullptr);
    // The text shows the real progress, 12 of 10, while the bar's fill stops at 1. Task 1 below,
    // at 2 of 5, fills 0.4.
    EXPECT_EQ(over->txtDesc->text(), "任务3  (12/10)");
    EXPECT_FLOAT_EQ(over->spriteProgress->fillAmount(), 1.f);
    EXPECT_TRUE(over->btnLingQu->activeSelf());
    EXPECT_TRUE(over->drops[0]->gameObject()->activeSelf());
    EXPECT_TRUE(over->drops[1]->gameObject()->activeSelf());
    EXPECT_FALSE(over->drops[2]->gameObject()->activeSelf());
    EXPECT_EQ(over->drops[0]->equipBg->spriteName(), "guoqing-kuang");
    testsupport::ClickListener(over->btnLingQu.Get());
    ASSERT_EQ(Sent(2011).size(), 1u);
    EXPECT_EQ(Sent(2011)[0]["id"], 3);

    FeiJiEveryDayTaskBar* open = Row(1);
    ASSERT_NE(open, nullptr);
    EXPECT_FLOAT_EQ(open->spriteProgress->fillAmount(), 0.4f);
    EXPECT_FALSE(open->drops[0]->gameObject()->activeSelf()); // no rewards: icon 0 stays hidden
    testsupport::ClickListener(open->btnLingQu.Get());
    // A refused click gives a tip. That it sent nothing is covered by the last count in this test,
    // which is still the one claim of task 3.
    EXPECT_EQ(LastTip(), "条件未达成");

    FeiJiEveryDayTaskBar* claimed = Row(2);
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->ylq->activeSelf());
    EXPECT_FALSE(claimed->btnLingQu->activeSelf());
    EXPECT_EQ(Sent(2011).size(), 1u);
}

// Built on RunTest because the panel has to open over a run that can be paused.
class FeiJiPausedTaskPanelTest : public RunTest {
protected:
    FeiJiPausedTaskPanelTest() { TaskRows(tables); }
};

TEST_F(FeiJiPausedTaskPanelTest, APausedRunHidesCloseAndClaimButtons) {
    Receive2004({{"taskData", {Task(3, 12)}}});
    FlyOff();
    // Lifting the finger pauses the run. Task 3 is finished and unclaimed, so its button would
    // show outside a run; the pause is what hides it.
    TouchUp();
    ASSERT_TRUE(run->gamePause);
    auto* p = Open<FeiJiEveryDayTaskPanel>(PANEL_ID::FeiJiEveryDayTaskPanel);
    ASSERT_NE(p, nullptr);
    Frame();
    EXPECT_FALSE(p->btnClose->activeSelf());
    auto bars = ui->gameObject()->GetComponentsInChildren<FeiJiEveryDayTaskBar>(false);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_FALSE(bars[0]->btnLingQu->activeSelf());
}

// Three rows of kind 1 with rising thresholds and a single row of kind 2, so that switching the
// tab changes both the total and the texts.
class FeiJiChengJiuTest : public MiniGameTest {
protected:
    FeiJiChengJiuTest() {
        tables.staticFeiJiChengJiuPool = std::make_unique<StaticFeiJiChengJiuPool>();
        for (auto [id, att, points] : {std::tuple{1, 1, 10}, {2, 1, 50}, {3, 1, 100}, {4, 2, 30}}) {
            StaticFeiJiChengJiuVo& r = tables.staticFeiJiChengJiuPool->datapool.emplace_back();
            r.id = id;
            r.att = att;
            r.chengjiu = points;
            r.desc = "成就" + std::to_string(id);
        }
    }
};

TEST_F(FeiJiChengJiuTest, ReachedRowsMarkAndCount) {
    const struct {
        int points;
        const char* lit; // per bar of kind 1: reached or not
        int marked;      // bar carrying the in-effect mark, -1 none
        const char* count;
    } cases[] = {{60, "YY.", 1, "2 / 3"}, {5, "...", -1, "0 / 3"}, {50, "YY.", 1, "2 / 3"}, {100, "YYY", 2, "3 / 3"}};
    for (const auto& c : cases) {
        Receive2004({{"roleData", Role({{"b", c.points}})}});
        auto* p = Open<FeiJiChengJiuPanel>(PANEL_ID::FeiJiChengJiuPanel);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Label(p->txtNum), c.count) << c.points;
        for (int i = 0; i < 3; ++i) {
            FeiJiChengJiuBar* bar = p->chengjius[size_t(i)].Get();
            const bool reached = c.lit[i] == 'Y';
            EXPECT_EQ(bar->txtDesc->color(), reached ? bar->activeColor1 : bar->InactiveColor) << c.points << " bar " << i;
            EXPECT_EQ(bar->zzsy->activeSelf(), i == c.marked) << c.points << " bar " << i;
        }
        EXPECT_EQ(p->chengjius[1]->txtChengJiu->text(), "50");
        // The panel is torn down and a frame passes, so the next case opens a fresh one with its
        // own points.
        ui->Destroy(PANEL_ID::FeiJiChengJiuPanel);
        Frame();
    }
}

TEST_F(FeiJiChengJiuTest, ATabShowsItsKind) {
    Receive2004({{"roleData", Role({{"b", 40}})}});
    auto* p = Open<FeiJiChengJiuPanel>(PANEL_ID::FeiJiChengJiuPanel);
    ASSERT_NE(p, nullptr);
    // Kind 2 has one row, id 4 at 30 points, which 40 points reach. The first bar is reused for
    // it, text and mark included.
    p->OnSelect(2);
    EXPECT_EQ(Label(p->txtNum), "1 / 1");
    EXPECT_EQ(p->chengjius[0]->txtDesc->text(), "成就4");
    EXPECT_TRUE(p->chengjius[0]->zzsy->activeSelf());
}

class FeiJiRankTest : public MiniGameTest {
protected:
    // One known hero, id 11. The answer below also names 99, which has no row here.
    FeiJiRankTest() {
        tables.staticHeroPool = std::make_unique<StaticHeroPool>();
        StaticHeroVo& h = tables.staticHeroPool->datapool.emplace_back();
        h.templeteId = 11;
        h.icon = "hero11";
    }
    std::vector<FeiJiRankBar*> Rows() { return ui->gameObject()->GetComponentsInChildren<FeiJiRankBar>(false); }
};

TEST_F(FeiJiRankTest, EmptyUntilTheAnswerThenOneRowPerRole) {
    auto* p = Open<FeiJiRankPanel>(PANEL_ID::FeiJiRankPanel);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Sent(2017).size(), 1u);
    EXPECT_TRUE(p->scroller->datas.empty());
    // The list arrives in the same message envelope as role data, told apart by pktId. Until then
    // the panel has sent its request and shows no rows.
    Receive2004({{"pktId", 2017},
                 {"roleList",
                  {{{"rank", 1}, {"templateId", 11}, {"roleId", "a"}, {"roleName", "[ff0000]甲[-]"}, {"distance", 1234}},
                   {{"rank", 2}, {"templateId", 99}, {"roleId", "b"}, {"roleName", "乙"}, {"distance", 800}}}}});
    Frame();
    ASSERT_EQ(p->scroller->datas.size(), 2u);
    FeiJiRankBar* first = nullptr;
    FeiJiRankBar* unknown = nullptr;
    // The conditional yields the pointer variable itself, so each row is stored in the one that
    // fits its rank. Rows may come in either order.
    for (FeiJiRankBar* b : Rows()) (b->rankVo->rank == 1 ? first : unknown) = b;
    ASSERT_TRUE(first && unknown);
    EXPECT_EQ(first->txtDistance->text(), "1234M");
    EXPECT_EQ(first->txtRank->text(), "1");
    EXPECT_EQ(first->txtName->text(), "[ff0000]甲[-]");
    // Markup is switched off for names, so the colour code a player typed is shown as plain
    // characters instead of colouring the label.
    EXPECT_FALSE(first->txtName->supportEncoding());
    EXPECT_NE(first->icon->texture().find("hero11"), std::string::npos);
    EXPECT_EQ(unknown->icon->texture(), ""); // keeps the picture it had
}

} // namespace
