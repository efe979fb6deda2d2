/*
 * Checks the museum's model without opening a panel: messages go in through Receive, and the tests
 * read the model's lists directly. Three areas are covered: merging figure, board and super museum
 * messages; building the feed list and choosing copies from it; and the key order of outgoing
 * packets. The feed list depends on the bag, the locks and the board order, so tests set these
 * before calling GetAllItemLaXiangItem. The one-click choice then works on that list together with
 * the museum level and the role.
 */
#include <gtest/gtest.h>

#include "WaxMuseumFixture.h"
#include "herocraft/waxmuseum/LaXiangDuiHuanPacket.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangPacket.h"
#include "startup/config/StaticLaXiangPool.h"

namespace {

using nlohmann::json;

class WaxMuseumModelTest : public WaxMuseumTest {
protected:
    // Five figures 101..105: 101-102 colour 4 heroes (item colour 3, 15 exp, 150 bond), 103
    // colour 5 (125, 1250), 104 colour 6 (1000, 10000), 105 colour 3 (item colour 2: nothing).
    WaxMuseumModelTest() {
        // The first element alone names its type; the list's type is deduced from it and the
        // others convert.
        for (auto [id, color] : {std::pair{101, 4}, {102, 4}, {103, 5}, {104, 6}, {105, 3}}) AddFigure(id, color);
        ReceiveFigures({Figure(101), Figure(102), Figure(103), Figure(104), Figure(105)});
    }
    std::vector<int32_t> Indexes() {
        std::vector<int32_t> out;
        for (const auto& c : game().dataPool->laxiangModel->allItemVos) out.push_back(c.index);
        return out;
    }
    // Item ids of the chosen copies, in the order they were taken.
    std::vector<int32_t> Chosen() {
        std::vector<int32_t> out;
        for (const auto& c : game().dataPool->laxiangModel->itemSelectVos) out.push_back(c.recordId);
        return out;
    }
};

TEST_F(WaxMuseumModelTest, FigureMessageKeepsLocksAppendsNewOnesAndSkipsBadElements) {
    json locked = Figure(102);
    locked["suo"] = true;
    ReceiveFigures({locked});
    json bad = Figure(106);
    bad["level"] = "high";
    // Four elements with four outcomes: 102 is updated in place, 106 is dropped for a level that
    // is no number, the third is dropped for having no id, and 107 is appended.
    ReceiveFigures({Figure(102, 2, 1, 30, true), bad, {{"jie", 1}}, Figure(107)});
    LaXiangModel& m = model();
    // Five figures from the constructor plus 107. Figures the message does not mention stay.
    ASSERT_EQ(m.laxiangs.size(), 6u);
    EXPECT_EQ(m.laxiangs[1].id, 102);
    EXPECT_TRUE(m.laxiangs[1].suo);  // no "suo": the lock stays
    EXPECT_EQ(m.laxiangs[1].level, 30);
    EXPECT_EQ(m.laxiangs.back().id, 107);
    EXPECT_EQ(m.GetLaXiang(106), nullptr);
    EXPECT_TRUE(log.Contains("pd 1092"));
}

TEST_F(WaxMuseumModelTest, BoardIsReplacedByEveryBoardListAndKeptWithoutOne) {
    Receive(json{{"pd", LaXiangModel::kPd}, {"laxiangs", json::array()},
                 {"choujiangs", {{{"pos", 1}, {"reward", "1|0|5"}, {"itemNum", 1}, {"maxNum", 1}},
                                 {{"pos", 2}, {"reward", "3|0|5"}, {"itemNum", 0}, {"maxNum", 2}}}}});
    ASSERT_NE(model().GetChouJiang(2), nullptr);
    EXPECT_EQ(model().GetChouJiang(2)->maxNum, 2);
    // This message has no "choujiangs" key at all, which differs from the empty array below: a
    // missing key keeps the board, an empty list clears it.
    ReceiveFigures({Figure(101)});
    EXPECT_EQ(model().choujiangs.size(), 2u);
    Receive(json{{"pd", LaXiangModel::kPd}, {"laxiangs", json::array()}, {"choujiangs", json::array()}});
    EXPECT_TRUE(model().choujiangs.empty());
}

TEST_F(WaxMuseumModelTest, FeedListWalksTheBoardOrderBackwardsAndLeavesLockedFiguresOut) {
    json locked = Figure(103);
    locked["suo"] = true;
    ReceiveFigures({locked});
    // The locked 103 gets copies as well, so its absence from the list comes from the lock and not
    // from an empty bag.
    for (int32_t id : {101, 102, 103}) Bag(ItemOf(id), 2);
    // The board's last order: 102, 103, 101, then the rest.
    model().SetBoardOrder({102, 103, 101, 104, 105});
    // An index is the row's position times 1000 plus the number of the copy. Figure 101 at
    // position 2 with two copies gives 2000 and 2001; 102 at position 0 gives 0 and 1.
    model().GetAllItemLaXiangItem();
    // Rows walked from the last: 101 at position 2, then 102 at position 0; 103 is locked.
    EXPECT_EQ(Indexes(), (std::vector<int32_t>{2000, 2001, 0, 1}));
    EXPECT_EQ(model().allItemVos.front().recordId, ItemOf(101));
    // Here itemid is the bag index and recordId the item's id; Bag derives the first from the
    // second by modulo 1000.
    EXPECT_EQ(model().allItemVos.front().itemid, ItemOf(101) % 1000);
}

TEST_F(WaxMuseumModelTest, FeedListFollowsTheTableOrderBeforeTheBoardOpened) {
    Bag(ItemOf(101), 1);
    Bag(ItemOf(105), 1);
    model().GetAllItemLaXiangItem();
    // Without a board order the position is that of the table row: 105 is the fifth, so its copy
    // gets 4000. Item colour 2 is listed too, although it brings no experience.
    EXPECT_EQ(Indexes(), (std::vector<int32_t>{4000, 0}));
}

// One case of the one-click choice: the museum's level and experience, the role's level and bond
// points, the feed list, and the copies expected to be taken.
struct Pick {
    const char* name;
    int eightLevel, eightExp, roleLevel, jiban;
    std::vector<int32_t> bag; // figures, one copy each, in feed order
    std::vector<int32_t> taken;
};

TEST_F(WaxMuseumModelTest, OneClickChoiceTakesTheLongestPrefixThatFits) {
    // Thirty experience for a level, so two copies of 15 make exactly one level. The choice aims
    // at the role's level less one: with museum level 4 and role level 6 it has 30 to go, and with
    // 20 already earned just 10, which one copy would exceed.
    AddLevels(0, 20, 30);
    const Pick cases[] = {
        {"museum at role level - 1", 9, 0, 10, 100000, {101, 102}, {}},
        {"bond points 149", 0, 0, 10, 149, {101, 102}, {}},
        // 30 exp to go: two copies of 15 reach it exactly, the third is not taken.
        {"exact reach", 4, 0, 6, 100000, {101, 102, 101}, {101, 102}},
        {"colour 2 in the prefix", 4, 0, 6, 100000, {105, 101}, {105, 101}},
        {"partial experience counts", 4, 20, 6, 100000, {101, 102}, {}},
    };
    for (const Pick& c : cases) {
        SCOPED_TRACE(c.name);
        LaXiangModel& m = model();
        m.eightLevel = c.eightLevel;
        m.eightExp = c.eightExp;
        SetRole(c.roleLevel, c.jiban, 0, 0);
        // The list is built by hand so that a case fixes its order and may repeat a figure,
        // without going through the bag.
        m.allItemVos.clear();
        for (int32_t id : c.bag) {
            LaXiangItemVo copy;
            copy.recordId = ItemOf(id);
            copy.index = int32_t(m.allItemVos.size());
            m.allItemVos.push_back(copy);
        }
        // The choice is not cleared between the cases, so the call has to replace the one before,
        // also when nothing fits.
        m.UpdateSelectLaXiangItem();
        std::vector<int32_t> want;
        for (int32_t id : c.taken) want.push_back(ItemOf(id));
        EXPECT_EQ(Chosen(), want);
    }
}

TEST_F(WaxMuseumModelTest, ExperienceSumStopsAtAMissingLevelRow) {
    AddLevels(0, 3, 100);
    AddLevels(4, 6, 100); // level 3 has no row
    // Levels 0, 1 and 2 add up to 300. The sum ends at the gap, so the rows for 4 and 5 do not
    // count.
    EXPECT_EQ(LaXiangModel::NeedExp(0, 6), 300);
    EXPECT_EQ(LaXiangModel::NeedExp(5, 5), 0);
}

TEST_F(WaxMuseumModelTest, SuperMuseumLevelRebuildsTheFeedListAndEmptiesTheChoice) {
    Bag(ItemOf(101), 2);
    // A placeholder entry, there to show which message empties the choice.
    model().itemSelectVos.push_back({});
    // Without "level8" the message leaves the choice alone.
    Receive(FuBen({{"canAttackTime", 2}}));
    EXPECT_EQ(model().itemSelectVos.size(), 1u);
    Receive(FuBen({{"level8", 7}, {"exp8", 40}}));
    EXPECT_EQ(model().eightLevel, 7);
    EXPECT_EQ(model().eightExp, 40);
    EXPECT_TRUE(model().itemSelectVos.empty());
    EXPECT_EQ(model().allItemVos.size(), 2u);
    // A level without "exp8" keeps the experience received earlier.
    Receive(FuBen({{"level8", 8}}));
    EXPECT_EQ(model().eightExp, 40);
}

TEST_F(WaxMuseumModelTest, PacketsSendEveryListAndKeepTheirKeyOrder) {
    LaXiangPacket p(LaXiangPacket::OPERATE_LEVELUP, 10001);
    nlohmann::ordered_json d = p.GetData();
    std::vector<std::string> keys;
    for (auto it = d.begin(); it != d.end(); ++it) keys.push_back(it.key());
    // Compares the last four keys, leaving whatever precedes them open. The ordered JSON type
    // keeps insertion order, where the plain one would sort the keys.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()), (std::vector<std::string>{"id", "operate", "items", "nums"}));
    EXPECT_TRUE(d["items"].is_array() && d["items"].empty());
    LaXiangDuiHuanPacket x;
    x.useItemId = 1;
    x.targetItemId = 2;
    x.num = 3;
    nlohmann::ordered_json e = x.GetData();
    keys.clear();
    for (auto it = e.begin(); it != e.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()), (std::vector<std::string>{"targetItemId", "useItemId", "num"}));
    EXPECT_EQ(e["pktId"], 281);
}

} // namespace
