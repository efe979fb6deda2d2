/*
 * Checks how the model reads the state message, what the request packet sends and when the red dot
 * is lit, without opening the screen. The tests about the model and the dot push an edited State
 * through Receive and then look at the result, so they cover the path from message to model.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "MoNiZhanFixture.h"
#include "hub/HubReads.h"
#include "hub/reddot/RedPointTool.h"
#include "pvp/monizhan/model/MoNiZhanModel.h"
#include "pvp/monizhan/model/MoNiZhanPacket.h"

using nlohmann::json;

TEST_F(MoNiZhanTest, BattlesFoughtLeaveOutThePlacedSupportAndNeverGoNegative) {
    // The fought count is i less one when a camp is set, with a floor of 0: i 2 with camp 2 gives
    // 1, and i 0 with camp 2 gives 0, not -1. yazhuTime keeps i as sent.
    struct Case {
        int i, camp, battleTime;
    } cases[] = {{1, 1, 0}, {0, 2, 0}, {3, 0, 3}, {2, 2, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "i " << c.i << " camp " << c.camp);
        Receive(State({{"i", c.i}, {"b", c.camp}}));
        EXPECT_EQ(model().battleTime, c.battleTime);
        EXPECT_EQ(model().yazhuTime, c.i);
    }
}

TEST_F(MoNiZhanTest, EveryMessageReplacesTheWholeState) {
    Receive(State({{"a", 2}, {"b", 1}, {"c", 150}, {"f", 4}, {"g", {1, 3}}, {"h", 3}, {"i", 2}}));
    ASSERT_EQ(model().logs.size(), 3u);
    EXPECT_TRUE(model().logs[1].baoxian);
    EXPECT_EQ(model().logs[1].yazhuNum, 150);
    EXPECT_EQ(model().camp2s, (std::vector<int32_t>{40004, 40005, 40006}));
    EXPECT_EQ(model().baoXianNum, 2);
    EXPECT_EQ(model().yazhuNum, 150);
    EXPECT_EQ(model().week, 3);
    // Emptied lists must clear the old entries, not add to them, and "a" is back at the 0 of the
    // base state, so baoXianNum drops from 2 to 0.
    Receive(State({{"logs", json::array()}, {"d", json::array()}, {"e", json::array()}, {"g", json::array()}}));
    EXPECT_TRUE(model().logs.empty());
    EXPECT_TRUE(model().camp1s.empty());
    EXPECT_TRUE(model().camp2s.empty());
    EXPECT_TRUE(model().rewardIds.empty());
    EXPECT_EQ(model().baoXianNum, 0);
}

TEST_F(MoNiZhanTest, MalformedPartsAreLoggedAndReadAsDefaults) {
    // Nonzero values first, so that a 0 read after the bad message proves a default and not a
    // value that was never set.
    Receive(State({{"a", 3}, {"b", 1}}));
    // Of the three log elements the bare 7 is dropped, so index 1 below is the third one: its text
    // in "e" reads as 0 while its valid "c" still reads as 2.
    json bad = State({{"logs", {{{"c", 1}, {"d", 1}, {"e", 100}}, 7, {{"e", "many"}, {"c", 2}}}}, {"a", "three"}, {"d", 40001}});
    bad.erase("b");
    Receive(bad);
    ASSERT_EQ(model().logs.size(), 2u) << "the element that is no record is skipped";
    EXPECT_EQ(model().logs[1].yazhuNum, 0);
    EXPECT_EQ(model().logs[1].winCamp, 2);
    EXPECT_EQ(model().baoXianNum, 0) << "a wrong type reads as the default, not the last value";
    EXPECT_EQ(model().yazhuCamp, 0) << "a missing key too";
    EXPECT_TRUE(model().camp1s.empty());
    EXPECT_TRUE(log.Contains("pd 1126"));
}

TEST_F(MoNiZhanTest, ThePacketSendsItsThreeFieldsBesideTheBaseOnes) {
    MoNiZhanPacket pkt;
    pkt.operate = MoNiZhanPacket::YAZHU;
    pkt.camp = 2;
    pkt.num = 150;
    const nlohmann::ordered_json data = pkt.GetData();
    EXPECT_EQ(pkt.pktId, 296);
    EXPECT_EQ(data["operate"], 1);
    EXPECT_EQ(data["camp"], 2);
    EXPECT_EQ(data["num"], 150);
    EXPECT_EQ(MoNiZhanPacket().GetData()["camp"], 0) << "unset fields go out as 0";
}

TEST_F(MoNiZhanTest, TheRedDotWantsBattlesLeftOrAnUnclaimedWinCountInWeeksTwoToFour) {
    // With no camp placed, i 3 means no battle is left, so those rows depend on the win counts 1,
    // 3 and 5: in week 4, wins 5 with 1 and 3 claimed is lit by 5, while in week 3, wins 4 does
    // not reach it. The rows for weeks 1 and 5 would be lit if the week did not matter.
    struct Case {
        int week, i, wins;
        json claimed;
        bool lit;
    } cases[] = {
        {2, 3, 1, json::array(), true},  {2, 3, 1, {1}, false},     {2, 3, 3, {1}, true},      {3, 3, 4, {1, 3}, false},
        {4, 3, 5, {1, 3}, true},         {4, 3, 5, {1, 3, 5}, false}, {2, 2, 0, json::array(), true},
        {1, 2, 0, json::array(), false}, {5, 3, 5, json::array(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "week " << c.week << " wins " << c.wins << " claimed " << c.claimed.dump());
        Receive(State({{"h", c.week}, {"i", c.i}, {"f", c.wins}, {"g", c.claimed}}));
        EXPECT_EQ(RedPointTool::MoNiZhan(), c.lit);
    }
}
