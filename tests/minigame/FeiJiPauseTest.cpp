/*
 * Feeds task messages through the fixture and checks what the pause panel lists, how wide a row's
 * progress bar is, what a tap on a row sends, and when the distance tip closes. The constructor
 * fills the task table first, because a received task gets a row just when its id has a table row.
 * Messages change the stored tasks, the panel draws its rows from them, and a frame must pass
 * before the rows can be examined.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiDistanceTipPanel.h"
#include "minigame/run/FeiJiPauseBar.h"
#include "minigame/run/FeiJiPausePanel.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticFeiJiEveryDayTaskPool.h"
#include "ui/lists/EndlessScrollView.h"

using nlohmann::json;

namespace {

class FeiJiPauseTest : public MiniGameTest {
protected:
    FeiJiPauseTest() {
        tables.staticFeiJiEveryDayTaskPool = std::make_unique<StaticFeiJiEveryDayTaskPool>();
        // Each pair is a task id and its target count. Id 42 is left out on purpose, so a later
        // test can send a task without a table row.
        for (auto [id, target] : {std::pair{1, 2}, {3, 4}, {5, 1}, {7, 1}, {9, 0}}) {
            StaticFeiJiEveryDayTaskVo& r = tables.staticFeiJiEveryDayTaskPool->datapool.emplace_back();
            r.id = id;
            r.targetNum = target;
            r.desc = "任务" + std::to_string(id);
            r.icon = "task" + std::to_string(id);
        }
    }
    static json Task(int id, int param, bool claimed = false) { return {{"a", id}, {"b", param}, {"c", claimed}}; }
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& t : FeiJiPausePanel::ListedTasks()) ids.push_back(t->taskId);
        return ids;
    }
    // Returns null when no row shows the task, which is how the tests recognise a row that has
    // gone.
    FeiJiPauseBar* Row(int id) {
        for (FeiJiPauseBar* b : ui->gameObject()->GetComponentsInChildren<FeiJiPauseBar>(false))
            if (b->taskVo && b->taskVo->taskId == id) return b;
        return nullptr;
    }
};

TEST_F(FeiJiPauseTest, FinishedTasksFirstAndClaimedOnesLeftOut) {
    // Task 7 is claimed and drops out. Task 3 (4 of 4) and task 5 (3 of 1) are finished, task 1 (0
    // of 2) is not. Task 3 is expected before task 5 although it arrives later, so arrival order
    // does not decide.
    Receive2004({{"taskData", {Task(7, 1, true), Task(5, 3), Task(1, 0), Task(3, 4)}}});
    EXPECT_EQ(Listed(), (std::vector<int>{3, 5, 1}));
    Receive2004({{"taskData", {Task(1, 2, true), Task(3, 4, true), Task(5, 3, true)}}});
    EXPECT_TRUE(Listed().empty());
}

TEST_F(FeiJiPauseTest, ATaskTheTableDoesNotKnowGetsNoRow) {
    Receive2004({{"taskData", {Task(42, 9), Task(1, 0)}}});
    EXPECT_EQ(Listed(), (std::vector<int>{1}));
    EXPECT_TRUE(log.Contains("no table row for task 42"));
}

TEST_F(FeiJiPauseTest, ProgressWidth) {
    const struct {
        // The full bar is 370 wide: 1 of 2 gives 185, 1 of 3 gives 123.3 cut to 123, and 5 of 2 is
        // capped at 370. A target of zero or less counts as full, which also avoids a division by
        // zero.
        int param, target, width;
    } cases[] = {{1, 2, 185}, {5, 2, 370}, {0, 2, 0}, {1, 3, 123}, {0, 0, 370}, {3, -1, 370}};
    for (const auto& c : cases) EXPECT_EQ(FeiJiPauseBar::ProgressWidth(c.param, c.target), c.width) << c.param << "/" << c.target;
}

TEST_F(FeiJiPauseTest, RowsDrawAndClaimOnlyFinishedTasks) {
    Receive2004({{"taskData", {Task(1, 1), Task(5, 1)}}});
    ASSERT_NE(Open<FeiJiPausePanel>(PANEL_ID::FeiJiPausePanel), nullptr);
    Frame();
    FeiJiPauseBar* open = Row(1);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->txtDesc->text(), "任务1  (1/2)");
    EXPECT_EQ(open->progress->width(), 185);
    EXPECT_EQ(open->icon->spriteName(), "task1");
    EXPECT_FALSE(open->ylq->gameObject()->activeSelf());

    testsupport::ClickListener(open->gameObject());
    EXPECT_EQ(LastTip(), "条件未达成");
    EXPECT_TRUE(Sent(2011).empty());

    // Task 5 has reached its target of 1, so the same tap now sends one claim carrying its id.
    testsupport::ClickListener(Row(5)->gameObject());
    ASSERT_EQ(Sent(2011).size(), 1u);
    EXPECT_EQ(Sent(2011)[0]["id"], 5);

    // The claim's answer redraws the list without the claimed task.
    Receive2004({{"taskData", {Task(5, 1, true)}}});
    Frame();
    EXPECT_EQ(Row(5), nullptr);
    // The answer named task 5 alone, yet row 1 must survive: a task message updates the stored
    // tasks by id and does not replace the whole list.
    ASSERT_NE(Row(1), nullptr);
}

TEST_F(FeiJiPauseTest, DistanceTipShowsAndClosesAfterItsLife) {
    plat::GameObject* go = ui->Create(PANEL_ID::FeiJiDistanceTipPanel);
    ASSERT_NE(go, nullptr);
    FeiJiBattlePanel::createDistanceTip(go, 1000);
    Frame();
    EXPECT_EQ(Text("UIRoot/Center/FeiJiDistanceTipPanel/banner/txtDis"), "1000米啦");
    FeiJiDistanceTipPanel* tip = go->GetComponent<FeiJiDistanceTipPanel>();
    ASSERT_NE(tip, nullptr);
    EXPECT_NE(tip->anim, nullptr);
    // The two steps bracket the tip's life: still open after 1.5 s, gone by 1.7 s.
    AdvanceTime(1.5);
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiDistanceTipPanel));
    AdvanceTime(0.2);
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiDistanceTipPanel));
}

} // namespace
