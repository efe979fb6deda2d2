/*
 * Sends arena messages through the fixture's Receive and checks what JjcModel holds afterwards,
 * then covers the pieces around it: the values the hub reads, the request's JSON, the reports of
 * bought tries and the parsing of reward texts. Arena(...) builds a message in which the listed
 * fields replace the fixture's own, so an expected value that a test does not set, such as the
 * beaten "r2", comes from the fixture. JjcBuyReport keeps its count between calls, so the steps of
 * its test depend on their order.
 */
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "campaign/dungeon/DailyHooks.h"
#include "core/DataPool.h"
#include "hub/HubReads.h"
#include "pvp/arena/model/JjcBuyReport.h"
#include "pvp/arena/model/JjcModel.h"
#include "pvp/arena/model/JjcPacket.h"
#include "pvp/arena/model/JjcRewards.h"

namespace {

using Requests = std::vector<std::pair<std::string, int>>;

class ArenaModelTest : public ArenaTest {};

TEST_F(ArenaModelTest, EachMessageReplacesTheWholeState) {
    Receive(Arena({{"winTime", 3}, {"loseTime", 2}, {"linkWinTime", 4}, {"jjcReward", "3|0|500"}, {"todayReward", true},
                   {"todayAttackTimes", 2}, {"lastFlashTime", 1700000000123LL}, {"lastJiFen", 1500}}));
    // Taken once and read again after the later messages, so the model has to be refilled in place
    // for these checks to see the new state.
    const JjcModel& m = arena();
    ASSERT_EQ(m.roleList.size(), 3u);
    const JjcRoleVo& first = *m.roleList[0];
    EXPECT_EQ(first.roleId, "r1");
    EXPECT_EQ(first.roleName, "对手r1");
    EXPECT_EQ(first.level, 30);
    EXPECT_EQ(first.jjJifen, 1010);
    EXPECT_EQ(first.zhanli, 5000);
    EXPECT_EQ(first.heroIds, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(first.zhuanshen, 0) << "no \"zhuanshen\" reads 0";
    EXPECT_EQ(m.roleList[2]->zhuanshen, 2);
    EXPECT_EQ(m.winIds, (std::vector<std::string>{"r2"}));
    EXPECT_EQ(m.lastFlashTime, 1700000000123LL);
    EXPECT_EQ(m.jjcReward, "3|0|500");
    EXPECT_TRUE(m.todayReward);
    EXPECT_EQ(m.todayAttackTimes, 2);
    EXPECT_EQ(std::tie(m.winTime, m.loseTime, m.linkWinTime, m.lastJiFen), std::make_tuple(3, 2, 4, 1500));

    // This message names no jjcReward, so the "3|0|500" of the first one must be gone and not
    // linger.
    Receive(Arena({{"roleList", {Opponent("r9", 2000)}}, {"winIds", nlohmann::json::array()}}));
    ASSERT_EQ(m.roleList.size(), 1u);
    EXPECT_EQ(m.roleList[0]->roleId, "r9");
    EXPECT_TRUE(m.winIds.empty()) << "nothing is merged with the message before";
    EXPECT_EQ(m.jjcReward, "");

    Receive(Arena({{"roleList", nlohmann::json::array()}}));
    EXPECT_TRUE(m.roleList.empty());
}

TEST_F(ArenaModelTest, MalformedPartsAreLoggedAndTheRestKept) {
    nlohmann::json bad = Opponent("r5", 0);
    bad["jjJifen"] = "lots";
    bad["heroIds"] = {11, "x", 12};
    // Each bad part stands for a different loss: the 7 costs one opponent, "lots" costs one field,
    // which falls back to 0, and "x" and 4 cost one list element each. loseTime still reads the
    // fixture's 4, so a bad winTime does not stop the fields after it.
    Receive(Arena({{"roleList", {7, bad, Opponent("r6", 1)}}, {"jjcReward", 12}, {"winTime", "many"}, {"winIds", {"r6", 4}}}));
    const JjcModel& m = arena();
    ASSERT_EQ(m.roleList.size(), 2u) << "an opponent that is not an object is skipped";
    EXPECT_EQ(m.roleList[0]->jjJifen, 0);
    EXPECT_EQ(m.roleList[0]->heroIds, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(m.roleList[1]->roleId, "r6");
    EXPECT_EQ(m.jjcReward, "") << "no season result from a reward that is not a text";
    EXPECT_EQ(m.winTime, 0);
    EXPECT_EQ(m.loseTime, 4);
    EXPECT_EQ(m.winIds, (std::vector<std::string>{"r6"}));
    EXPECT_TRUE(log.Contains("pd 1012: an opponent that is not an object skipped"));
    EXPECT_TRUE(log.Contains("pd 1012: \"jjJifen\" of the wrong type"));
    EXPECT_TRUE(log.Contains("pd 1012: \"jjcReward\" of the wrong type"));
}

TEST_F(ArenaModelTest, TheRedDotsAndTheDailyHubReadTheModel) {
    Receive(Arena({{"todayAttackTimes", 2}, {"todayReward", true}}));
    const auto& reads = HubReads::Get().jjc;
    ASSERT_TRUE(reads);
    EXPECT_EQ(reads->todayAttackTimes, 2);
    EXPECT_TRUE(reads->todayReward);
    // The hook is a callable that may be unset, so it is checked before the call below.
    ASSERT_TRUE(DailyHooks::hooks.jjcTodayAttackTimes);
    EXPECT_EQ(DailyHooks::hooks.jjcTodayAttackTimes(), 2);
}

TEST_F(ArenaModelTest, TheRequestWritesRoleIdBeforeOperate) {
    JjcPacket pkt(JjcPacket::JJC_BATTLE, "r1");
    const std::string wire = pkt.GetData().dump();
    EXPECT_NE(wire.find(R"("roleId":"r1","operate":2)"), std::string::npos) << wire;
    // The text searched for is 12 characters long, so finding it at size - 12 means that the JSON
    // ends with it.
    EXPECT_EQ(wire.rfind(R"("operate":2})"), wire.size() - 12) << "the arena's fields follow the base fields";
}

TEST_F(ArenaModelTest, TheStartRequestsKeepTheirOrder) {
    Receive(R"({"pd":1139})");
    std::vector<int> ids;
    for (const nlohmann::json& r : session().RequestJson()) ids.push_back(r.at("pktId").get<int>());
    // Guards begin() + 4 below, which would run past the end of a shorter list.
    ASSERT_GE(ids.size(), 4u);
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 4), (std::vector<int>{260, 10, 7, 293}));
    EXPECT_EQ(ArenaSent(), (Requests{{"", 4}}));
}

TEST_F(ArenaModelTest, BoughtTriesAreReportedWhenTheRoleRecordRaisesThem) {
    // Three tries are asked for while the record shows 1 bought. The record's rise is what counts:
    // 1 to 3 reports two and leaves 1, and 3 to 9 would report six but is held to the one still
    // waiting.
    JjcBuyReport::Arm(3, 1);
    JjcBuyReport::OnRole(1);
    EXPECT_EQ(JjcBuyReport::Waiting(), 3) << "a refusal raises nothing and reports nothing";
    JjcBuyReport::OnRole(3);
    EXPECT_EQ(JjcBuyReport::Waiting(), 1);
    JjcBuyReport::OnRole(9);
    EXPECT_EQ(JjcBuyReport::Waiting(), 0) << "never more than was asked for";
    JjcBuyReport::OnRole(10);
    EXPECT_EQ(JjcBuyReport::Waiting(), 0);

    // Through the role record's route.
    JjcBuyReport::Clear();
    Receive(Role());
    JjcBuyReport::Arm(2, role().buyJjcTimes);
    // A role record that changes another field leaves the bought count alone, so both tries go on
    // waiting.
    Receive(Role({{"jjcTime", 5}}));
    EXPECT_EQ(JjcBuyReport::Waiting(), 2);
    Receive(Role({{"buyJjcTimes", 2}, {"jjcTime", 7}}));
    EXPECT_EQ(role().buyJjcTimes, 2);
    EXPECT_EQ(JjcBuyReport::Waiting(), 0);
}

TEST_F(ArenaModelTest, RewardStringsMergeByKindAndDouble) {
    using E = JjcRewards::Entry;
    // Entries merge on type and key in the order they first appear. Types 4 and 1 get the negated
    // type as key, whatever their middle number (1|9|100 becomes -1), while type 5 keeps its id
    // 301. 14|1|1 yields no entry, nor do the two that cannot be parsed.
    const std::vector<E> merged = JjcRewards::Merge("4|0|30#4|0|20#14|1|1#5|301|2#5|301|1#bad#3|x|1#1|9|100");
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(std::tie(merged[0].type, merged[0].key, merged[0].count), std::make_tuple(4, -4, 50));
    EXPECT_EQ(std::tie(merged[1].type, merged[1].key, merged[1].count), std::make_tuple(5, 301, 3));
    EXPECT_EQ(std::tie(merged[2].type, merged[2].key, merged[2].count), std::make_tuple(1, -1, 100));
    EXPECT_TRUE(JjcRewards::Merge("").empty());

    // The result closes each entry with '#', whether or not the input ended with one.
    EXPECT_EQ(JjcRewards::Doubled("3|0|100"), "3|0|200#");
    EXPECT_EQ(JjcRewards::Doubled("3|0|50#4|0|7#"), "3|0|100#4|0|14#");
    EXPECT_EQ(JjcRewards::Doubled("3|0#"), "") << "an entry without a count is left out";
}

// Counts of one kind add up past 32 bits rather than wrap (the season reward of pd 1004's param2).
TEST_F(ArenaModelTest, RewardCountsAddPastThirtyTwoBits) {
    // Each single count fits in 32 bits and just the sum leaves that range, upwards and downwards.
    // The middle case takes the path keyed by id, the other two the path keyed by type.
    const struct {
        const char* drops;
        int64_t count;
    } cases[] = {
        {"3|0|2147483647#3|0|2147483647", 4294967294LL},
        {"5|301|2147483647#5|301|1", 2147483648LL},
        {"4|0|-2147483648#4|0|-1", -2147483649LL},
    };
    for (const auto& c : cases) {
        const std::vector<JjcRewards::Entry> merged = JjcRewards::Merge(c.drops);
        ASSERT_EQ(merged.size(), 1u) << c.drops;
        EXPECT_EQ(merged[0].count, c.count) << c.drops;
    }
}

} // namespace
