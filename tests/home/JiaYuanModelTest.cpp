/*
 * Checks how home and district messages are decoded into the models, and how the model answers
 * lookups, stores its list of read diary entries and sends requests. Messages go in through
 * Receive and the own, visited or street model is inspected afterwards. Models keep their state
 * between messages, so several tests send a second message to see what it replaces and what it
 * leaves.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "HomeFixture.h"
#include "core/GameMain.h"
#include "core/localStorage.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/model/JieQuModel.h"
#include "hub/HubReads.h"

namespace {
using json = nlohmann::json;

json Log(int type, int64_t time, const std::string& data) { return {{"a", type}, {"b", time}, {"c", data}}; }
json Partner(int kind, int param, int hero) { return {{"a", kind}, {"b", param}, {"c", hero}, {"d", 0}, {"e", 10000 + hero}}; }
} // namespace

class JiaYuanModelTest : public HomeTest {};

TEST_F(JiaYuanModelTest, RoutesByRoleIdAndCopiesTheOwnHomeToTheHub) {
    Receive(Home({{"a", 3}, {"y", 11}}));
    Receive(Other({{"y", 40}}));
    EXPECT_EQ(own().zanNum, 11);
    EXPECT_EQ(own().roleName, "我");
    EXPECT_EQ(visited().zanNum, 40);
    EXPECT_EQ(visited().roleName, "邻居");
    EXPECT_EQ(hub.jieIndex, 3);
    ASSERT_TRUE(HubReads::Get().jiaYuan);
    EXPECT_EQ(HubReads::Get().jiaYuan->ntEndTimes.size(), 2u);
}

TEST_F(JiaYuanModelTest, DecodesPiecesKeepsAbsentCountersAndCutsParallelListsShort) {
    // A coordinate of 10000 or more marks a piece inside the house, and the offset is taken off:
    // (10000, 10003) becomes type 1 at (0, 3). 9999 is just below the limit, so the second piece
    // keeps its x and gets type 0.
    Receive(Home({{"E", 1}, {"D", 2}, {"u", {1, 2, 3}}, {"A", {10000, 9999, 4}}, {"B", {10003, 5, 6}}, {"C", {0, 0, 0}}}));
    ASSERT_EQ(own().useJiaJuList.size(), 3u);
    const JiaJuVo& inside = own().useJiaJuList[0];
    EXPECT_EQ(inside.type, 1);
    EXPECT_EQ(inside.pos.x, 0);
    EXPECT_EQ(inside.pos.y, 3);
    EXPECT_EQ(own().useJiaJuList[1].type, 0);
    EXPECT_EQ(own().useJiaJuList[1].pos.x, 9999);
    EXPECT_EQ(own().GetUsedJiaJuVosByType(1).size(), 1u);

    // No "A" to "E": the pieces go, the counters stay.
    Receive(Home({{"u", {5, 6}}}));
    EXPECT_TRUE(own().useJiaJuList.empty());
    EXPECT_EQ(own().kuozhan, 1);
    EXPECT_EQ(own().feiqiuTime, 2);
    // A list one entry short builds the records the lists agree on.
    Receive(Home({{"u", {5, 6}}, {"A", {1}}, {"B", {2, 3}}, {"C", {0, 0}}}));
    ASSERT_EQ(own().useJiaJuList.size(), 1u);
    EXPECT_EQ(own().useJiaJuList[0].id, 5);
    Receive(Home({{"F", {"甲", "乙"}}, {"G", {3, 3}}, {"H", {1, 2}}, {"I", {1, 2}}, {"J", {0, 0}}, {"K", {kNow}}}));
    ASSERT_EQ(own().useItemList.size(), 1u);
    EXPECT_EQ(own().useItemList[0].userName, "甲");
    EXPECT_EQ(own().useItemList[0].time, kNow);
}

TEST_F(JiaYuanModelTest, AMalformedHomeChangesNothing) {
    Receive(Home({{"y", 5}}));
    // Each message has one value of the wrong kind or lacks a field. A list with one good entry,
    // as in "f" or "x", must not be taken in part, so the count of 5 has to survive them all.
    const json bad[] = {Home({{"a", nullptr}}), Home({{"f", {1, "two"}}}), Home({{"l", "none"}}),
                        Home({{"v", {{{"a", 1}}}}}), Home({{"D", "soon"}}), Home({{"x", {Log(4, 1, "a#3"), 7}}}),
                        Home({{"roleId", 12}, {"y", 9}})};
    for (const json& m : bad) {
        Receive(m);
        EXPECT_EQ(own().zanNum, 5) << m.dump();
    }
    // The message whose roleId is a number must not end up in the visited home either.
    EXPECT_EQ(visited().roleName, "");
}

TEST_F(JiaYuanModelTest, PartnerAndDecorationLookups) {
    Receive(Home({{"v", {Partner(1, 0, 11), Partner(2, 3, 12), Partner(1, 0, 13), Partner(2, 1, 14)}}, {"t", {7, 7, 8}}, {"u", {7}}}));
    const JiaYuanModel& m = own();
    ASSERT_NE(m.GetHuoBanVoByIndex(2, 3), nullptr);
    EXPECT_EQ(m.GetHuoBanVoByIndex(2, 3)->hbIndex, 12);
    // This lookup takes the n-th partner of a kind, counting from 1, and ignores the param: kind 1
    // holds 11 and 13, so 2 gives 13. GetHuoBanVoByIndex matches the param itself, so (2, 3) finds
    // 12 though kind 2 has just two partners.
    EXPECT_EQ(m.GetHeroByIndex(1, 2), 13);
    EXPECT_EQ(m.GetHeroByIndex(1, 1), 11);
    EXPECT_EQ(m.GetHuoBanVoByIndex(2, 2), nullptr);
    EXPECT_EQ(m.GetHeroByIndex(1, 3), -1);
    EXPECT_EQ(m.GetHeroByIndex(4, 1), -1);
    EXPECT_EQ(m.GetHuoBanByType(2).size(), 2u);
    EXPECT_EQ(m.GetJiaJusById(7).size(), 2u);
    EXPECT_EQ(m.GetUsedJiaJusById(7).size(), 1u);
    EXPECT_TRUE(m.GetJiaJusById(9).empty());
}

TEST_F(JiaYuanModelTest, ReadListRestoresOnlyEntriesStillInTheDiaryOnce) {
    const json diary = {Log(4, 100, "甲#3"), Log(4, 200, "乙#3")};
    struct Case {
        const char* stored;
        // The stored list holds entry times. 300 is not in the diary and is dropped, while text
        // that doesn't parse, or one entry that isn't a number, gives up the whole list.
        size_t restored;
    } cases[] = {{"[200]", 1}, {"[300]", 0}, {"null", 0}, {"", 0}, {"[200,\"x\"]", 0}, {"{]", 0}, {"[100,200,300]", 2}};
    for (const Case& c : cases) {
        // A fresh model is needed for each case, because a model that has already had a message
        // would not read the new stored value.
        game().dataPool->jiaYuanModel = game().dataPool->factories.jiaYuanModel();
        localStorage::setItem(JiaYuanModel::ReadLogKey(), c.stored);
        Receive(Home({{"x", diary}}));
        EXPECT_EQ(own().readLogList.size(), c.restored) << c.stored;
    }
    // Only the first message of a model reads the stored list.
    localStorage::setItem(JiaYuanModel::ReadLogKey(), "[100]");
    // The model from the last case keeps its two entries, 100 and 200, although the store now
    // names just 100.
    Receive(Home({{"x", diary}}));
    EXPECT_EQ(own().readLogList.size(), 2u);
    EXPECT_EQ(own().readLogList[1].time, 200);
    own().readLogList.resize(1);
    own().WriteReadLog();
    EXPECT_EQ(localStorage::getItem(JiaYuanModel::ReadLogKey()), "[100]");
}

TEST_F(JiaYuanModelTest, EveryRequestCarriesTheNineHomeKeys) {
    JiaYuanPacket pkt(JiaYuanPacket::LEVEL_UP);
    pkt.buildType = 2;
    pkt.param = 1;
    pkt.Send();
    const std::vector<json> sent = Sent(290);
    ASSERT_EQ(sent.size(), 1u);
    // Fields the caller never set have to be present too; cwName, for example, goes out as an
    // empty string.
    const char* keys[] = {"operate", "buildType", "param", "pos", "cwName", "index", "x", "y", "r"};
    for (const char* k : keys) EXPECT_TRUE(sent[0].contains(k)) << k;
    EXPECT_EQ(sent[0]["cwName"], "");
    EXPECT_EQ(sent[0]["param"], 1);
}

TEST_F(JiaYuanModelTest, DistrictListsItsHomesByPlot) {
    const json role = {{"a", "甲"}, {"b", 5}, {"c", 3}, {"d", {1, 2}}, {"e", {1}}, {"f", {""}}, {"g", 1}, {"h", 1}, {"i", {0}},
                       {"j", {10001}}, {"k", {10002}}, {"l", {0, 0}}};
    Receive(json{{"pd", JieQuModel::kPd}, {"a", 2}, {"b", 7}, {"c", "晨光"}, {"roles", {role}}});
    EXPECT_EQ(street().jieIndex, 2);
    ASSERT_NE(street().GetJieQuByPos(5), nullptr);
    EXPECT_EQ(street().GetJieQuByPos(0), nullptr);
    // "d" has two pieces, "j" and "k" one: one piece, inside the house.
    ASSERT_EQ(street().GetJieQuByPos(5)->useJiaJuList.size(), 1u);
    EXPECT_EQ(street().GetJieQuByPos(5)->GetUsedJiaJuVosByType(1).size(), 1u);
    // The single role has a name and nothing else, which rejects the whole message: the district
    // index stays 2 and doesn't become 3.
    Receive(json{{"pd", JieQuModel::kPd}, {"a", 3}, {"b", 7}, {"c", "晨光"}, {"roles", {{{"a", "乙"}}}}});
    EXPECT_EQ(street().jieIndex, 2);
}
