/*
 * Checks the squad model apart from any panel: how adventure, squad and list messages are merged
 * into it, what a message without some of its keys leaves in place, and which requests go out.
 * Most tests pass a message through Receive and read the model or the hub's copy of its values.
 * The leave wait is checked separately on plain numbers, without the fixture.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SquadFixture.h"
#include "hub/HubReads.h"
#include "squad/model/ZuDuiCoolDown.h"
#include "squad/model/ZuDuiMapPacket.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/model/ZuDuiPacket.h"
#include "squad/model/ZuDuiTaskPacket.h"
#include "ui/panels/UIManager.h"

namespace {
using json = nlohmann::json;
constexpr int64_t kStored = 1'700'000'000'000;
constexpr int64_t kDay = 86'400'000;
} // namespace

TEST(ZuDuiCoolDown, AllowedStrictlyAfterTheDayAndShownAsAClockTime) {
    // The wait runs for a day from the stored moment, and its very last millisecond still refuses.
    // With 3,725,000 ms left, 3725 seconds split into 1 hour, 2 minutes and 5 seconds. A stored
    // time of 0 means there is no wait.
    struct Case {
        int64_t stored, now;
        bool allowed;
        std::string tip;
    } cases[] = {
        {kStored, kStored + kDay, false, "0小时0分0秒后才可以再次创建小队"},
        {kStored, kStored + kDay + 1, true, ""},
        {kStored, kStored + kDay - 86'399'000, false, "23小时59分59秒后才可以再次创建小队"},
        {kStored, kStored + kDay - 3'725'000, false, "1小时2分5秒后才可以再次创建小队"},
        {kStored, kStored, false, "0小时0分0秒后才可以再次创建小队"}, // a full day: hours mod 24
        {0, 5, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now - c.stored);
        EXPECT_EQ(ZuDuiCoolDown::Allowed(c.stored, c.now), c.allowed);
        // The tip has a meaning only while the wait holds, so it is not asked for in the allowed
        // cases.
        if (!c.allowed) { EXPECT_EQ(ZuDuiCoolDown::Tip(c.stored, c.now, ZuDuiCoolDown::kCreate), c.tip); }
    }
}

class ZuDuiModelTest : public SquadTest {};

TEST_F(ZuDuiModelTest, AdventureKeepsTheLeaveTimeWithoutItsKey) {
    // The server sends the moment the wait ends; the model keeps the moment of leaving, one day
    // earlier. The second message has no "i" and must not reset it.
    Receive(Adventure(3, {{"i", kStored + kDay}}));
    EXPECT_EQ(model().outGroupTime, kStored);
    Receive(Adventure(4, {{"e", {2, 5, 2}}, {"f", {7, 8, 9}}, {"g", 2'000'000'000}}));
    EXPECT_EQ(model().outGroupTime, kStored);
    EXPECT_EQ(model().mapId, 4);
    EXPECT_EQ(model().todayDamage, 2'000'000'000);
    // "e" lists maps and "f" the heroes on them, matched by position. Map 2 occurs twice, with 7
    // and 9, and the first counts; a map not listed gives 0.
    EXPECT_EQ(model().GetMapHero(2), 7); // the first occurrence
    EXPECT_EQ(model().GetMapHero(5), 8);
    EXPECT_EQ(model().GetMapHero(3), 0);
    EXPECT_EQ(model().GetTask(1), nullptr);
}

TEST_F(ZuDuiModelTest, SquadRecordKeepsManagersAndSettingWithoutTheirKeys) {
    Receive(Squad());
    // Held by reference across the next Receive, so the checks below read the updated record and
    // not a copy.
    const ZuDuiInfoVo& s = model().junTuanInfoVo;
    EXPECT_EQ(s.guanli, std::vector<std::string>{"r2"});
    EXPECT_EQ(s.shenHeType, 1);
    // The two logs arrive as null and become empty, whereas the managers and the entry setting,
    // whose keys are erased, keep their old values. "j" is again a moment one day after the one
    // stored.
    json next = Squad({{"h", nullptr}, {"i", nullptr}, {"e", "r3"}, {"j", kStored + kDay}});
    next.erase("l");
    next.erase("m");
    Receive(next);
    EXPECT_EQ(s.guanli, std::vector<std::string>{"r2"});
    EXPECT_EQ(s.shenHeType, 1);
    EXPECT_TRUE(s.inoutLog.empty());
    EXPECT_TRUE(s.damageLog.empty());
    EXPECT_EQ(s.changeLeadTime, kStored);
    // Leader flags follow "e" of the same message.
    ASSERT_EQ(s.roles.size(), 3u);
    EXPECT_FALSE(s.roles[0].leader);
    EXPECT_TRUE(s.roles[2].leader);
    ASSERT_NE(s.GetLeader(), nullptr);
    EXPECT_EQ(s.GetLeader()->name, "丙");
    EXPECT_EQ(HubReads::Get().zuDui->leaderName, "丙");
}

TEST_F(ZuDuiModelTest, LeavingKeepsTheAdventure) {
    Receive(Adventure(9, {{"b", {3, 4}}, {"i", kStored + kDay}, {"a", {{{"a", 5}, {"b", 1}, {"c", {1}}, {"d", {0}}, {"e", {0}}, {"f", false}}}}}));
    Receive(Squad());
    // Only the squad's record is dropped. Map, boss health, pending applications, tasks and the
    // leave time belong to the player and must survive.
    model().NoneJunTuan();
    EXPECT_FALSE(model().InSquad());
    EXPECT_EQ(model().junTuanInfoVo.GetLeader(), nullptr);
    EXPECT_EQ(model().mapId, 9);
    EXPECT_EQ(model().hp, 500);
    EXPECT_EQ(model().requestGroupIds, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(model().outGroupTime, kStored);
    ASSERT_NE(model().GetTask(5), nullptr);
}

// A required key missing or of another type changes nothing; a bad element is skipped alone.
TEST_F(ZuDuiModelTest, BadMessagesChangeNothingAndBadElementsAreSkipped) {
    Receive(Squad());
    Receive(Adventure(3));
    // Each bad message also carries a new name or map 7. If one were applied up to its faulty key,
    // that value would show up in the checks below.
    struct Case {
        json msg;
    } bad[] = {
        {[] { json m = Squad({{"b", "新名"}}); m.erase("e"); return m; }()},
        {Squad({{"b", "新名"}, {"d", "many"}})},
        {Squad({{"b", "新名"}, {"f", "nobody"}})},
        {Squad({{"b", "新名"}, {"m", "one"}})},
        {[] { json m = Adventure(7); m.erase("d"); return m; }()},
        {Adventure(7, {{"i", "later"}})},
        {json{{"pd", ZuDuiModel::kListPd}, {"groupList", 3}}},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.msg.dump());
        Receive(c.msg);
        EXPECT_EQ(model().junTuanInfoVo.name, "龙族");
        EXPECT_EQ(model().mapId, 3);
    }
    EXPECT_TRUE(log.Contains("pd 1068"));
    // One complete role stands beside a number and a role without most of its keys, and one log
    // line beside a number; only the well-formed element of each list remains.
    json roles = Squad({{"f", {Role("r1", "我"), 5, {{"a", "r9"}}}}, {"h", {"1#5#甲", 7}}});
    Receive(roles);
    EXPECT_EQ(model().junTuanInfoVo.roles.size(), 1u);
    EXPECT_EQ(model().junTuanInfoVo.inoutLog, std::vector<std::string>{"1#5#甲"});
    // The first entry has no "g", which is optional and reads as 0 for yesterday's damage; the
    // second has a text for its id and is dropped.
    Receive(json{{"pd", ZuDuiModel::kListPd}, {"groupList", {{{"a", 1}, {"b", "甲"}, {"c", 0}, {"d", 1}, {"e", 0}, {"f", "x"}}, {{"a", "two"}}}}});
    ASSERT_EQ(model().jtList.size(), 1u);
    EXPECT_EQ(model().jtList[0].lastDayDamage, 0);
}

TEST_F(ZuDuiModelTest, RequestsCarryEveryKey) {
    // Only the operation is given, yet the request must still carry "param" as 0 and "paramString"
    // as empty text. The task request likewise sends its unset hero list as an empty array.
    ZuDuiPacket::Send(ZuDuiPacket::GET_LIST);
    ZuDuiTaskPacket task;
    task.operate = ZuDuiTaskPacket::GET_REWARD;
    task.taskId = 3;
    game().Send(task);
    ZuDuiMapPacket map;
    map.operate = ZuDuiMapPacket::OUT;
    map.mapId = 2;
    map.heroId = 10001;
    game().Send(map);
    Frame();
    ASSERT_EQ(Sent(45).size(), 1u);
    EXPECT_EQ(Sent(45)[0]["operate"], 1);
    EXPECT_EQ(Sent(45)[0]["param"], 0);
    EXPECT_EQ(Sent(45)[0]["paramString"], "");
    ASSERT_EQ(Sent(44).size(), 1u);
    EXPECT_EQ(Sent(44)[0]["heros"], json::array());
    EXPECT_EQ(Sent(44)[0]["taskId"], 3);
    ASSERT_EQ(Sent(46).size(), 1u);
    EXPECT_EQ(Sent(46)[0]["mapId"], 2);
    EXPECT_EQ(Sent(46)[0]["heroId"], 10001);
}

// Removal by others comes as a squad result; the result handler names the squad and empties it
// through the squad's slots, and the red dots then read no squad.
TEST_F(ZuDuiModelTest, ResultHandlerSlotsNameAndEmptyTheSquad) {
    Receive(Squad());
    Receive(Adventure(6));
    // The slots are callable objects that may be empty, and calling an empty one would fail, so
    // both are checked before use.
    ASSERT_TRUE(UIManager::hooks.squadName && UIManager::hooks.clearSquad);
    EXPECT_EQ(UIManager::hooks.squadName(), "龙族");
    UIManager::hooks.clearSquad();
    EXPECT_FALSE(model().InSquad());
    EXPECT_EQ(model().mapId, 6);
    // The hub's copy is what the red dots read; -1 stands for no squad there.
    EXPECT_EQ(HubReads::Get().zuDui->squadId, -1);
}
