// The daily-task and achievement models as pd 1033, 1085 and 1039 fill them, and what they hand
// to the task tab's red dot and to the main screen's achievement queue.
#include "ShopFixture.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "hub/reddot/RedPointTool.h"
#include "shop/achievement/AchievementModel.h"
#include "shop/achievement/AchievementPacket.h"
#include "shop/achievement/ChengJiuModel.h"
#include "core/FeatureRegistry.h"
#include "shop/tasks/EveryDayTaskModel.h"
#include "shop/tasks/EveryDayTaskPacket.h"
#include "startup/config/StaticAchievementPool.h"
#include "startup/config/StaticEveryDayTaskPool.h"
#include "ui/panels/UIManager.h"
#include "support/RegisterFeatures.h"

namespace {

using nlohmann::json;

// Gives each test new task and achievement models and a small task table. Tests feed messages
// through Receive, then read the models directly, without a screen.
class TaskModelsTest : public ShopTest {
protected:
    TaskModelsTest() {
        DataPool& pool = *game().dataPool;
        pool.everyDayTaskModel = pool.factories.everyDayTaskModel();
        pool.chengjiuModel = pool.factories.chengjiuModel();
        pool.achievementModel = pool.factories.achievementModel();
        tables.staticEveryDayTaskPool = std::make_unique<StaticEveryDayTaskPool>();
        // Plain tasks need 5 and the two chests, 1001 and 1004, need 100. Ids left out here, such
        // as 99, serve as tasks without a row.
        for (int id : {1, 2, 3, 7, 10, 1001, 1004}) {
            StaticEveryDayTaskVo& r = tables.staticEveryDayTaskPool->datapool.emplace_back();
            r.templeteId = id;
            r.needTimes = id >= 1001 ? 100 : 5;
        }
    }
    EveryDayTaskModel& tasks() { return *game().dataPool->everyDayTaskModel; }
    ChengJiuModel& steps() { return *game().dataPool->chengjiuModel; }
    static json Tasks(const std::vector<std::pair<int, int>>& list) {
        // Starting from an explicit array keeps an empty list an array; a default json value would
        // go out as null.
        json a = json::array();
        for (auto [id, times] : list) a.push_back({{"taskId", id}, {"times", times}});
        return {{"pd", Opcodes::RESPONSE_EVERYDAYTASK}, {"task", a}};
    }
    static json Step(int id, int num, bool granted) {
        return {{"id", id}, {"num", num}, {"param", 0}, {"hadGetReward", granted}};
    }
};

TEST_F(TaskModelsTest, TheListReplacesTheLastAndSplitsTasksFromChests) {
    // GetTask drops the chests 1004 and 1001 but keeps the sent order, giving 3, 7, 2. GetTaskById
    // covers both kinds and gives null for an id that wasn't sent.
    Receive(Tasks({{3, 9}, {1004, 40}, {7, 1}, {1001, 100}, {2, 5}}));
    ASSERT_EQ(tasks().cells.size(), 5u);
    std::vector<int> listed;
    for (const EveryDayTaskVo& vo : tasks().GetTask()) listed.push_back(vo.taskId);
    EXPECT_EQ(listed, (std::vector<int>{3, 7, 2}));
    ASSERT_TRUE(tasks().GetTaskById(1004));
    EXPECT_EQ(tasks().GetTaskById(1004)->complateTimes, 40);
    EXPECT_EQ(tasks().GetTaskById(1002), nullptr);

    // The second message names task 7 alone, so task 3 must be gone: lists are replaced, not
    // merged.
    Receive(Tasks({{7, 1}}));
    EXPECT_EQ(tasks().cells.size(), 1u);
    EXPECT_EQ(tasks().GetTaskById(3), nullptr);
}

TEST_F(TaskModelsTest, TipAndTheTabDotFollowFinishedTasksThatHaveARow) {
    struct Case {
        const char* what;
        json msg;
        bool finished;
    } cases[] = {
        {"nothing finished", Tasks({{1, 4}, {1004, 99}}), false},
        {"a task at its target", Tasks({{1, 4}, {2, 5}}), true},
        {"a chest at its target", Tasks({{1004, 100}}), true},
        {"no row, however far", Tasks({{99, 1000}}), false},
        {"an empty list", Tasks({}), false},
    };
    // The cases share one model, so the false case after the finished chest also proves that an
    // earlier tip is taken back.
    for (const Case& c : cases) {
        Receive(c.msg);
        EXPECT_EQ(tasks().tip, c.finished) << c.what;
        EXPECT_EQ(RedPointTool::RenWu(), c.finished) << c.what;
    }
}

TEST_F(TaskModelsTest, AMalformedListEmptiesTheTasksAndSkipsBadElements) {
    Receive(Tasks({{2, 5}}));
    // The bare number 7 is no task object and is skipped, while the valid element after it is
    // kept.
    Receive(json{{"pd", Opcodes::RESPONSE_EVERYDAYTASK}, {"task", json::array({7, json{{"taskId", 3}, {"times", 1}}})}});
    ASSERT_EQ(tasks().cells.size(), 1u);
    EXPECT_EQ(tasks().cells[0].taskId, 3);
    // A message without the "task" key counts as an empty list, so the former tasks don't survive
    // it.
    Receive(json{{"pd", Opcodes::RESPONSE_EVERYDAYTASK}});
    EXPECT_TRUE(tasks().cells.empty());
    EXPECT_FALSE(tasks().tip);
}

TEST_F(TaskModelsTest, ClaimRequestsCarryTheTaskId) {
    EXPECT_EQ(EveryDayTaskPacket(1003).GetData()["taskId"], 1003);
    EXPECT_EQ(EveryDayTaskPacket().pktId, 16);
    EXPECT_EQ(AchievementPacket(10001).GetData()["taskId"], 10001);
    EXPECT_EQ(AchievementPacket().pktId, 19);
}

TEST_F(TaskModelsTest, StepProgressKeepsOrderCapsTheTwoStepCounterAndFindsTheFirst) {
    // Step 10340 arrives as 7 with its reward granted and is stored as 2; the same 7 without the
    // grant stays 7 below, as does 10341 here. Both entries for 10001 are kept, and GetActive
    // returns the first, with 3.
    Receive(json{{"pd", ChengJiuModel::kPd},
                 {"als", {Step(10340, 7, true), Step(10001, 3, false), Step(10001, 9, false), Step(10341, 7, false)}}});
    ASSERT_EQ(steps().cells.size(), 4u);
    EXPECT_EQ(steps().cells[0].num, 2);
    EXPECT_EQ(steps().GetActive(10001)->num, 3);
    EXPECT_EQ(steps().GetActive(10341)->num, 7);

    Receive(json{{"pd", ChengJiuModel::kPd}, {"als", {Step(10340, 7, false)}}});
    EXPECT_EQ(steps().GetActive(10340)->num, 7);
    Receive(json{{"pd", ChengJiuModel::kPd}, {"als", json::array()}});
    EXPECT_TRUE(steps().cells.empty());
    EXPECT_EQ(steps().GetActive(10340), nullptr);
}

TEST_F(TaskModelsTest, AStepThatDoesNotReadIsSkippedAndReachedComparesTheTarget) {
    // Three elements can't be read: the first has no id, the second has text for num, and the
    // third has a number where the flag belongs. Each is dropped alone, so step 10002 still gets
    // in.
    Receive(json{{"pd", ChengJiuModel::kPd},
                 {"als", {json{{"num", 3}}, json{{"id", 1}, {"num", "3"}}, json{{"id", 2}, {"hadGetReward", 1}},
                          Step(10002, 20, false)}}});
    ASSERT_EQ(steps().cells.size(), 1u);
    StaticAchievementVo row;
    row.id = 10002;
    // Progress equal to the target counts as reached: 20 meets 20 but not 21.
    row.targetNum = 20;
    EXPECT_TRUE(steps().Reached(row));
    row.targetNum = 21;
    EXPECT_FALSE(steps().Reached(row));
    row.id = 10003;
    // A target of 0 would be met by any count from 0 up, so this shows that a missing entry is
    // refused before the numbers are compared.
    row.targetNum = 0;
    EXPECT_FALSE(steps().Reached(row)) << "no entry, no step";
}

TEST_F(TaskModelsTest, TheTaskStyleAchievementListIsStoredAndResetsItsTip) {
    AchievementModel& m = *game().dataPool->achievementModel;
    // Set by hand, so the false at the end can come only from handling the message.
    m.tip = true;
    // The extra braces make an array holding one object; with one pair fewer, the json library
    // would build the object itself.
    Receive(json{{"pd", AchievementModel::kPd}, {"achievement", {{{"taskId", 5}, {"times", 2}}}}});
    ASSERT_EQ(m.cells.size(), 1u);
    EXPECT_EQ(m.cells[0].taskId, 5);
    EXPECT_EQ(m.cells[0].complateTimes, 2);
    EXPECT_FALSE(m.tip);
}

TEST_F(TaskModelsTest, AFinishedStepResultQueuesItsIdForThePopUps) {
    testsupport::RegisterComponents(ClientLayer::shop());
    // Emptied first, so the comparison below sees nothing but the id that the hook appends.
    game().dataPool->achId.clear();
    ASSERT_TRUE(UIManager::hooks.addAchId);
    UIManager::hooks.addAchId(10002); // what the result message of request 254 calls
    EXPECT_EQ(game().dataPool->achId, (std::vector<int>{10002}));
}

} // namespace
