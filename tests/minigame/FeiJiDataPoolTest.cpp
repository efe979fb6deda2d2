/*
 * Checks how server answers become mini-game state and how requests are written. Answers enter
 * through message 2004, whose optional parts (role, gold, tasks, ranking, reward, answer id) are
 * applied independently, and the recorded events show the order in which listeners hear of them.
 * Other tests cover the values worked out from that state, such as reward texts and attributes,
 * and the raw text of each request. The last ones cover start-up, reset and the separate net tool,
 * which writes to the same pool.
 */
#include <gtest/gtest.h>

#include "MiniGameFixture.h"
#include "hub/HubReads.h"
#include "minigame/data/FeiJiBattleEatGoldPacket.h"
#include "minigame/data/FeiJiBattlePacket.h"
#include "minigame/data/FeiJiBoxPacket.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/data/FeiJiEveryDayTaskPacket.h"
#include "minigame/data/FeiJiGetRoleDataPacket.h"
#include "minigame/data/FeiJiLevelUpPacket.h"
#include "minigame/data/FeiJiNetTool.h"
#include "minigame/data/FeiJiOfflinePacket.h"
#include "minigame/data/FeiJiPiFuPacket.h"
#include "minigame/data/FeiJiQianDaoPacket.h"
#include "minigame/data/FeiJiRankPacket.h"
#include "minigame/data/FeiJiTool.h"
#include "minigame/data/FeiJiYaoQingPacket.h"
#include "minigame/data/FeiJiZhuanShenPacket.h"

using nlohmann::json;

namespace {

class FeiJiDataPoolTest : public MiniGameTest {};

TEST_F(FeiJiDataPoolTest, RoleThenGoldRaiseTheRoleEventTwiceAndGoldWins) {
    for (int id : {110000065, 110000066, 2004}) Record(id);
    Receive2004({{"roleData", Role({{"a", 10}, {"b", 7}, {"c", 2}, {"p", {3, 4}}, {"h", 9}})}, {"gold", 99}});
    // The role event is raised once with the role and once with the pool, both before the router's
    // own 2004. The task event is recorded too but stays out, as the message holds no tasks.
    EXPECT_EQ(raised, (std::vector<std::string>{"110000065:role", "110000065:pool", "2004:message"}));
    const FeiJiRoleVo& role = pool().feiJiroleVo;
    // The separate gold value is applied after the role, so 99 replaces the role's 10.
    EXPECT_EQ(role.gold, 99);
    EXPECT_EQ(role.chengjiu, 7);
    EXPECT_EQ(role.lv_ranyou, 2);
    EXPECT_EQ(role.qiandaoWeek, 1);
    EXPECT_EQ(role.pifuList, (std::vector<int32_t>{3, 4}));

    // A null list keeps the skins, an empty one empties them.
    Receive2004({{"roleData", {{"p", nullptr}}}});
    EXPECT_EQ(pool().feiJiroleVo.pifuList, (std::vector<int32_t>{3, 4}));
    Receive2004({{"roleData", {{"p", json::array()}}}});
    EXPECT_TRUE(pool().feiJiroleVo.pifuList.empty());
}

TEST_F(FeiJiDataPoolTest, TasksArePerIdAndTheAnswerIdIsRaisedLast) {
    for (int id : {110000065, 110000066, 2006}) Record(id);
    // Id 7 comes twice, so three entries give two cells and the later one sets the values: param 2
    // and the reward flag on.
    Receive2004({{"taskData", {{{"a", 1}, {"b", 1}, {"c", false}}, {{"a", 7}, {"b", 1}}, {{"a", 7}, {"b", 2}, {"c", true}}}}});
    ASSERT_EQ(pool().everyDayTaskModel.cells.size(), 2u);
    const FeiJiTaskVo* seven = pool().everyDayTaskModel.GetTaskById(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->param, 2);
    EXPECT_TRUE(seven->reward);
    // A task not named keeps its values.
    Receive2004({{"taskData", {{{"a", 7}, {"b", 0}}}}});
    EXPECT_EQ(pool().everyDayTaskModel.GetTaskById(1)->param, 1);
    // One event for each message that carried tasks, however many entries it had.
    EXPECT_EQ(raised, (std::vector<std::string>{"110000066:tasks", "110000066:tasks"}));

    // Only an answer id: its event with the pool, nothing else.
    raised.clear();
    const FeiJiRoleVo before = pool().feiJiroleVo;
    Receive2004({{"pktId", 2006}});
    EXPECT_EQ(raised, (std::vector<std::string>{"2006:pool"}));
    EXPECT_EQ(pool().feiJiroleVo.gold, before.gold);

    // Another code changes nothing and raises no mini-game event; the router still raises 2004.
    raised.clear();
    Record(2004);
    // Code 0 rejects the whole message: neither the gold of 5 nor the answer id 2006 gets through,
    // though both would with an accepted code.
    Receive2004({{"code", 0}, {"roleData", Role({{"a", 5}})}, {"pktId", 2006}, {"taskData", json::array()}});
    EXPECT_EQ(raised, (std::vector<std::string>{"2004:message"}));
    EXPECT_EQ(pool().feiJiroleVo.gold, 0);
}

TEST_F(FeiJiDataPoolTest, BadPartsAreLoggedAndSkippedAndTheRestApplied) {
    Record(2017);
    Record(1001);
    // Damage is confined to the smallest part: a text for gold, 2^32 for a 32-bit level, "x" among
    // the skins, a bare 5 among the tasks, a text as a ranking row and a number as a name. Their
    // neighbours still apply, so skins 1 and 3 remain and the ranking row with the bad name stays,
    // with an empty name.
    Receive2004({{"roleData", Role({{"a", "lots"}, {"b", 8}, {"c", 4294967296LL}, {"p", {1, "x", 3}}})},
                 {"taskData", {5, {{"a", 1}, {"b", 2}}}},
                 {"pktId", 2017},
                 {"me", {{"rank", 4}, {"roleName", "我"}, {"distance", 1234}}},
                 {"roleList", {{{"rank", 1}, {"distance", 5000}}, "bad", {{"rank", 2}, {"roleName", 7}}}}});
    const FeiJiRoleVo& role = pool().feiJiroleVo;
    EXPECT_EQ(role.gold, 0);
    EXPECT_EQ(role.chengjiu, 8);
    EXPECT_EQ(role.lv_ranyou, 0);
    EXPECT_EQ(role.pifuList, (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(pool().everyDayTaskModel.cells.size(), 1u);
    const FeiJiRankDataModel& rank = pool().rankDataModel;
    EXPECT_EQ(rank.meRank.rank, 4);
    EXPECT_FLOAT_EQ(rank.meRank.distance, 1234.0f);
    ASSERT_EQ(rank.list.size(), 2u);
    EXPECT_FLOAT_EQ(rank.list[0]->distance, 5000.0f);
    EXPECT_EQ(rank.list[1]->roleName, "");
    EXPECT_GE(log.Errors().size(), 5u);
    // A later ranking replaces the list and updates the own entry in place.
    const FeiJiRankRoleVo* me = &rank.meRank;
    Receive2004({{"pktId", 2017}, {"me", {{"rank", 3}}}, {"roleList", json::array()}});
    EXPECT_TRUE(rank.list.empty());
    EXPECT_EQ(me->rank, 3);
    EXPECT_EQ(me->roleName, "我");
    // An answer id outside the mini-game's requests raises nothing of another feature.
    raised.clear();
    Receive2004({{"pktId", 1001}});
    // 1001 was recorded at the top of the test, so an event raised for it would show up here.
    EXPECT_TRUE(raised.empty());
}

// Entries are split by '#' and their fields by '|': kind, id, amount. Kind 1 gives gold, 2
// achievement points and 3 a skin looked up by its id. In the first case the entry of kind 9 is
// dropped without leaving a stray comma. An entry with too few fields or a non-numeric id is
// dropped as well, and the rest still count.
TEST_F(FeiJiDataPoolTest, RewardTipsJoinTheKnownEntries) {
    const struct {
        const char* reward;
        const char* tip;
    } cases[] = {
        {"1|0|50#9|0|1#2|0|5", "金币+50,成就点数+5"},
        {"1|0", ""},
        {"1|0|120#3|2|1", "金币+120,新火箭[烈焰]"},
        {"1|x|5#2|0|3", "成就点数+3"},
        {"3|99|1", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FeiJiDataPool::RewardText(c.reward), c.tip) << c.reward;
    Receive2004({{"reward", "1|0"}});
    // A reward that yields no text still produces one tip, an empty one.
    ASSERT_EQ(ui->tips.size(), 1u);
    EXPECT_EQ(ui->tips[0], "");
}

// The two flags choose which parts are summed: the step reached with the achievement points, then
// the upgrade level. For attribute 1, 150 points give 10 and level 2 gives 3, so both flags
// together give 13.
TEST_F(FeiJiDataPoolTest, AttributesAddTheAchievementStepAndTheUpgradeLevel) {
    FeiJiRoleVo& role = pool().feiJiroleVo;
    role.chengjiu = 150;
    role.lv_ranyou = 2;
    EXPECT_FLOAT_EQ(pool().GetAttribute(1, true, false), 10);
    EXPECT_FLOAT_EQ(pool().GetAttribute(1, true, true), 13);
    EXPECT_FLOAT_EQ(pool().GetAttribute(1, false, true), 3);
    EXPECT_FLOAT_EQ(pool().GetAttribute(2, true, true), 1); // level 0 of part 2 adds 0
    EXPECT_FLOAT_EQ(pool().GetAttribute(4, true, true), 0);
    role.chengjiu = 0;
    EXPECT_FLOAT_EQ(pool().GetAttribute(2, true, false), 0); // no kind-2 row at 0 points
    EXPECT_FLOAT_EQ(pool().GetAttribute(1, true, false), 5);
    // A level without a row adds nothing rather than keeping the value of the last known level.
    role.lv_ranyou = 9; // no upgrade row: that part counts 0
    EXPECT_FLOAT_EQ(pool().GetAttribute(1, false, true), 0);
}

// The text holds kind, mode and value. Mode 1 takes a percentage of the base, so 50 on a base of
// 10 adds 5 and 20 adds 2. Mode 0 adds the value itself, whatever the base. Mode 2 is worded as a
// percentage but is computed differently: 50 on a base of 10 adds 10. Kind 9 has no name of its
// own, so its text is just the amount.
TEST(FeiJiTool, BonusValuesAndTexts) {
    const struct {
        const char* att;
        float base, add;
        const char* desc;
    } cases[] = {
        {"1|1|50", 10, 5, "磁铁持续时间+50%"},   {"2|0|50", 10, 50, "拾取金币+50秒"},
        {"3|2|50", 10, 10, "起飞加速时间+50%"},  {"1|1|20", 10, 2, "磁铁持续时间+20%"},
        {"6|0|0", 7, 0, "撞击不会减速"},        {"0|1|5", 10, 0.5f, ""},
        {"9|0|4", 10, 4, "+4秒"},
    };
    for (const auto& c : cases) {
        const FeiJiAttributeVo vo(c.att, 3);
        EXPECT_FLOAT_EQ(FeiJiTool::GetAddValue(vo, c.base), c.add) << c.att;
        EXPECT_EQ(FeiJiTool::GetDesc(vo), c.desc) << c.att;
    }
}

TEST_F(FeiJiDataPoolTest, EveryRequestWritesItsKeysInOrder) {
    FeiJiLevelUpPacket up;
    up.att = 2;
    FeiJiBattlePacket run;
    run.distance = 1234.7f;
    run.youxiangNum = 3;
    run.jiasuNum = 1;
    FeiJiEveryDayTaskPacket task;
    task.id = 7;
    FeiJiBattleEatGoldPacket eat;
    eat.gold = 55;
    FeiJiBoxPacket box;
    box.distance = 3000;
    FeiJiYaoQingPacket invite;
    invite.num = 2;
    FeiJiPiFuPacket skin;
    skin.nowPiFu = 5;
    FeiJiQianDaoPacket sign;
    FeiJiZhuanShenPacket rebirth;
    FeiJiOfflinePacket offline;
    FeiJiGetRoleDataPacket role;
    FeiJiRankPacket rank;
    // The order matters: the loop below expects packet ids to run from 2006 upwards by position,
    // so the first is 2006 and the last 2017. A new request belongs at the place its id gives it.
    // The second column holds the keys a request adds after the common ones.
    const std::pair<BasePacket*, const char*> cases[] = {
        {&sign, ""},
        {&up, R"(,"att":2,"free":false)"},
        {&rebirth, ""},
        {&run, R"(,"distance":1234.0,"youxiangNum":3,"jiasuNum":1)"},
        {&offline, ""},
        {&task, R"(,"id":7)"},
        {&eat, R"(,"gold":55)"},
        {&box, R"(,"distance":3000.0)"},
        {&invite, R"(,"num":2)"},
        {&skin, R"(,"nowPiFu":5)"},
        {&role, ""},
        {&rank, ""},
    };
    for (const auto& [pkt, own] : cases) game().Send(*pkt);
    const auto& sent = session().Requests();
    ASSERT_EQ(sent.size(), std::size(cases));
    for (size_t i = 0; i < sent.size(); ++i) {
        const json parsed = json::parse(sent[i]);
        EXPECT_EQ(parsed["pktId"], 2006 + int(i)) << sent[i];
        // Raw text is compared because parsing would lose the key order and the difference between
        // 1234 and 1234.0. The pIn value varies from request to request, so it is read back from
        // the message and put into the expected ending. The run's distance of 1234.7 loses its
        // fraction but is still written as a decimal number.
        const std::string tail = std::string(R"("pIn":)") + std::to_string(parsed["pIn"].get<int>()) + cases[i].second + "}";
        EXPECT_EQ(sent[i].substr(sent[i].size() - tail.size()), tail) << sent[i];
    }
    // The run's tear-down hands its gold over through the pool.
    session().ClearRequests();
    pool().EatGold(12);
    ASSERT_EQ(Sent(2012).size(), 1u);
    EXPECT_EQ(Sent(2012)[0]["gold"], 12);
}

// Role data must come last among the start-up requests. The second half resets the player data and
// checks that the instance pointer and the hub's hint both follow the state found under the data
// root, with the gold back at 0 and the hint on again.
TEST_F(FeiJiDataPoolTest, RoleDataIsTheLastStartRequestAndAResetDropsTheState) {
    Receive(R"({"pd":1139})");
    const std::vector<int> ids = session().PktIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), 2016);

    // The hub's entry dot reads the hint of the current data root.
    ASSERT_TRUE(HubReads::Get().feiJiTip);
    EXPECT_TRUE(*HubReads::Get().feiJiTip);
    Receive2004({{"roleData", Role({{"a", 40}})}});
    pool().tip = false;
    game().dataPool->Init();
    EXPECT_EQ(FeiJiDataPool::instance, &pool());
    EXPECT_EQ(pool().feiJiroleVo.gold, 0);
    EXPECT_TRUE(pool().tip);
    EXPECT_TRUE(*HubReads::Get().feiJiTip);
}

TEST_F(FeiJiDataPoolTest, NetToolAppliesOnlyAnAcceptedAnswer) {
    FeiJiNetTool tool;
    EXPECT_EQ(FeiJiNetTool::instance, &tool);
    tool.GetRoleData();
    EXPECT_EQ(Sent(2016).size(), 1u);
    // Three texts must leave the pool alone: a refused code, text that does not parse, and an
    // accepted code whose role is an array instead of an object. The number 42 after them covers
    // an argument that is not text at all.
    for (const char* text : {R"({"code":0,"roleData":{"a":5}})", "not json", R"({"code":1,"roleData":[1]})"})
        tool.onGetComplete(std::string(text));
    tool.onGetComplete(42);
    EXPECT_EQ(pool().feiJiroleVo.gold, 0);
    tool.onGetComplete(std::string(R"({"code":1,"roleData":{"a":5}})"));
    EXPECT_EQ(pool().feiJiroleVo.gold, 5);
}

} // namespace
