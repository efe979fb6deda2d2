/*
 * Checks how run and roster messages are read into the maze model, which defaults the maze
 * requests carry, and how far a pick reaches on the next line. Messages go in through Receive or
 * ReceiveRun and the result is read from maze(), or from HubReads for what the hub sees. A message
 * with a missing or mistyped top-level key is dropped whole, whereas a bad entry inside a list
 * costs just that entry.
 */
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "core/GameMain.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengBuZhenPacket.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPacket.h"
#include "hub/HubReads.h"

namespace {

using nlohmann::json;
using MazeModelTest = ExpeditionTest;

TEST_F(MazeModelTest, LinesMergeByNumberAndEffectsAreReplacedWhole) {
    ReceiveRun(1, {Line(1), Line(2), Line(3)}, {{"eftMaps", {{{"a", 1}, {"b", 0}, {"c", 1}}}}});
    ReceiveRun(4, nlohmann::json::array({Line(4, 0, false, 2)}));
    ASSERT_EQ(maze().evtList.size(), 4u);
    EXPECT_EQ(maze().GetLine(4)->evtList[0].evtId, 2);
    EXPECT_EQ(maze().GetLine(2)->evtList.size(), 5u); // untouched
    EXPECT_TRUE(maze().eftList.empty());              // an empty "eftMaps" empties

    // Taken before the update so that the address can be compared afterwards. Code holding a
    // line's pointer keeps seeing current data, although the events inside are replaced: five
    // before, one after.
    const YuanZhengLineVo* two = maze().GetLine(2);
    ReceiveRun(4, nlohmann::json::array({Line(2, 3, true, 5, nlohmann::json::array({Event(5, 3)}))}));
    EXPECT_EQ(maze().GetLine(2), two) << "a line is updated in place";
    ASSERT_EQ(two->evtList.size(), 1u);
    EXPECT_EQ(two->selectPos, 3);
    EXPECT_TRUE(two->over);
    // Events are found by their position and not by their place in the list. The one event left is
    // at position 3, so position 1 yields null.
    EXPECT_EQ(two->GetEvent(1), nullptr);
    EXPECT_EQ(maze().GetLine(9), nullptr);
    EXPECT_EQ(maze().nowLine, 4);
}

TEST_F(MazeModelTest, BadInputChangesNothingOrSkipsThePart) {
    ReceiveRun(2, nlohmann::json::array({Line(1)}), {{"c", 7}});
    // The message carries new values for the line and the attempts but lacks "h". Both old values,
    // 2 and 7, must survive, so the keys have to be checked before the first one is stored.
    json missing = Run(5, json::array(), {{"c", 1}});
    missing.erase("h");
    Receive(missing);
    EXPECT_EQ(maze().nowLine, 2) << "a run without a key changes nothing";
    EXPECT_EQ(maze().times, 7);
    Receive(Run(3, json::array(), {{"a", "three"}}));
    EXPECT_EQ(maze().nowLine, 2);

    // Six good events and one bad one: the first five are kept and the surplus is logged. The
    // second line has a number and nothing else, so it is skipped while the message around it
    // still applies.
    json events = json::array();
    for (int p = 1; p <= 6; ++p) events.push_back(Event(1, p));
    events.push_back({{"a", "bad"}});
    json badLine = {{"a", 8}};
    ReceiveRun(3, {Line(3, 0, false, 1, events), badLine}, {{"eftMaps", {{{"a", 1}, {"b", 0}, {"c", 1}}, {{"a", "x"}}}}});
    EXPECT_EQ(maze().nowLine, 3);
    ASSERT_NE(maze().GetLine(3), nullptr);
    EXPECT_EQ(maze().GetLine(3)->evtList.size(), 5u) << "at most five nodes a line";
    EXPECT_EQ(maze().GetLine(8), nullptr);
    EXPECT_EQ(maze().eftList.size(), 1u);
    EXPECT_TRUE(log.Contains("more than five events"));
    EXPECT_TRUE(log.Contains("a line that does not read skipped"));
}

TEST_F(MazeModelTest, ShortRosterListsReadZeroAndTheLineUpIsSix) {
    json m = Roster({100, 0, 30}, {101, 103, 999});
    // The roster is 101, 102 and 103 with hit points for the first two, so 103 reads as 0. Of the
    // four line-up entries, 999 is not in the roster and becomes 0, and the result is filled up to
    // six places.
    m["d"] = {100, 0}; // one hp short
    m["g"] = {101, 103, 999, 0};
    Receive(m);
    EXPECT_EQ(maze().zhenrong, (std::vector<int32_t>{101, 103, 0, 0, 0, 0})) << "an index outside the roster is empty";
    EXPECT_EQ(maze().HpOf(103), 0);
    EXPECT_EQ(maze().HpOf(101), 100);
    // Index 0 marks an empty place in the line-up, so it must not be found in the roster.
    EXPECT_EQ(maze().RosterPlace(0), -1);
    EXPECT_TRUE(log.Contains("unequal length"));
    EXPECT_TRUE(log.Contains("read as six"));
    ASSERT_TRUE(HubReads::Get().yuanZheng);
    // The hub reads the list as it arrived, with two entries. The missing third value is supplied
    // by HpOf and is not written into the list.
    EXPECT_EQ(*HubReads::Get().yuanZheng->hps, (std::vector<int32_t>{100, 0}));

    json bad = Roster({100});
    bad.erase("zl");
    Receive(bad);
    EXPECT_EQ(maze().heroIndexs.size(), 3u) << "a roster without a key changes nothing";
}

// A request whose fields are left alone still sends them: position 2 and param 0 for the run, an
// empty array for whichever roster list was not set. The roster packet saves the roster by
// default, and the line-up needs its own operate.
TEST_F(MazeModelTest, RequestsCarryTheirDefaults) {
    YuanZhengPacket bare(YuanZhengPacket::OPERATE_BOX);
    game().Send(bare);
    YuanZhengBuZhenPacket roster;
    roster.heroIndexs = {101, 102};
    game().Send(roster);
    YuanZhengBuZhenPacket lineUp;
    lineUp.operate = YuanZhengBuZhenPacket::OPERATE_ZHENRONG;
    lineUp.zhenrong = {101, 0, 0, 0, 0, 0};
    game().Send(lineUp);
    Frame();
    ASSERT_EQ(Sent(277).size(), 1u);
    EXPECT_EQ(Sent(277)[0]["operate"], 9);
    EXPECT_EQ(Sent(277)[0]["pos"], 2);
    EXPECT_EQ(Sent(277)[0]["param"], 0);
    ASSERT_EQ(Sent(278).size(), 2u);
    EXPECT_EQ(Sent(278)[0]["zhenrong"], json::array());
    EXPECT_EQ(Sent(278)[0]["operate"], 1);
    EXPECT_EQ(Sent(278)[1]["heroIndexs"], json::array());
    EXPECT_EQ(Sent(278)[1]["operate"], 2);
}

// The window is three wide and stays within 1 to 5, as if its centre were held between 2 and 4. A
// pick at 5 gives 3 to 5 and not 4 to 6; 0, meaning no pick, gives the same window as 1 and 2.
TEST(MazeReach, WindowFollowsThePickOnTheLineBefore) {
    const struct {
        int p, lo, hi;
    } cases[] = {{0, 1, 3}, {1, 1, 3}, {2, 1, 3}, {3, 2, 4}, {4, 3, 5}, {5, 3, 5}};
    for (const auto& c : cases) EXPECT_EQ(MazeUi::Reach(c.p), std::make_pair(c.lo, c.hi)) << c.p;
}

} // namespace
