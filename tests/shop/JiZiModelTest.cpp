/*
 * Feeds the word-collect model messages shaped like the server's and checks the state it derives
 * and the requests it sends. State comes in through Receive. The checks then read jizi(), its copy
 * in HubReads, the local store, the log or the packets with id 298 that the session recorded.
 * Because the session keeps recording, tests that count requests clear it after setup messages
 * that may send something themselves.
 */
#include <gtest/gtest.h>

#include "JiZiFixture.h"
#include "core/DataPool.h"
#include "core/localStorage.h"
#include "hub/HubReads.h"
#include "shop/activity/ActiveJiZiBox.h"
#include "shop/activity/ActiveXueJingModel.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "shop/activity/jizi/JiZiRequests.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"

using nlohmann::json;
using JiZiModelTest = JiZiTest;

TEST_F(JiZiModelTest, DayAboveSevenTipsWithTheServersDayAndShowsSeven) {
    // Day 9 opens every task of day 7 and earlier; a reached task of day 7 tips.
    Receive(State(9, {Goal(26013, 5), Goal(26001, 1)}));
    EXPECT_EQ(jizi().nowDay, 9);
    ASSERT_TRUE(jizi().GetActive(26013));
    EXPECT_TRUE(jizi().GetActive(26013)->tip);
    // A count of 1 falls short of this task's goal, so it gets no tip although its day has long
    // been open.
    EXPECT_FALSE(jizi().GetActive(26001)->tip);
    // The cap of 7 applies only to what OverDay returns; nowDay keeps 9, so a day meant for one of
    // the seven tabs has to come from OverDay.
    EXPECT_EQ(jizi().OverDay(), 7);
    EXPECT_EQ(jizi().nowDay, 9) << "the day as received stays";
    EXPECT_EQ(jizi().GetActive(4242), nullptr);
    ASSERT_TRUE(HubReads::Get().jizi) << "the red dots get their copy";
    EXPECT_EQ(HubReads::Get().jizi->cells.size(), 2u);
}

TEST_F(JiZiModelTest, RemainingExchangesPairIdsWithCounts) {
    // Ids and counts are matched by position: id 3 was used once and id 5 twice. With a limit of 2
    // that leaves 1 and 0, while id 4 is not listed and keeps its full 2.
    Receive(State(1, {}, {3, 5}, {1, 2}));
    StaticJiZiDuiHuanVo row;
    row.limitTime = 2;
    const std::pair<int, int> cases[] = {{3, 1}, {4, 2}, {5, 0}};
    for (const auto& [id, left] : cases) {
        row.id = id;
        EXPECT_EQ(jizi().Remaining(row), left) << id;
    }
    // A used id without a count counts as unused, and says so.
    Receive(State(1, {}, {3, 5}, {1}));
    row.id = 5;
    EXPECT_EQ(jizi().Remaining(row), 2);
    EXPECT_TRUE(log.Contains("differ in length"));
}

TEST_F(JiZiModelTest, ExchangeHintReadsTheStoreOnTheFirstMessageOnly) {
    const struct {
        const char* stored;
        int day;
        bool tip;
    } cases[] = {{"", 3, true}, {"3", 3, false}, {"3", 4, true}};
    for (const auto& c : cases) {
        localStorage::setItem(HintKey(), c.stored);
        // Assigning a fresh model makes the next message its first again, and the object stays at
        // its address.
        jizi() = JiZiModel();
        Receive(State(c.day));
        EXPECT_EQ(jizi().duihuanTip, c.tip) << c.stored << " day " << c.day;
        // Another day goes into the store between the two messages, so a second read of it could
        // show up as a changed hint.
        localStorage::setItem(HintKey(), std::to_string(c.day + 10));
        Receive(State(c.day));
        EXPECT_EQ(jizi().duihuanTip, c.tip) << "a second message keeps the hint";
    }
}

TEST_F(JiZiModelTest, ResetPutsTheLastingModelBack) {
    Receive(State(4, {Goal(26001, 5)}, {1}, {1}));
    // The address is taken before the reset because Init must refill the model in place; pointers
    // to it held elsewhere would otherwise dangle.
    JiZiModel* before = &jizi();
    jizi().huishouItemStr = "5|4500005|3";
    game().dataPool->Init();
    ASSERT_EQ(&jizi(), before) << "the model lasts";
    EXPECT_TRUE(jizi().cells.empty());
    EXPECT_TRUE(jizi().jiziIds.empty());
    EXPECT_EQ(jizi().nowDay, 1);
    EXPECT_TRUE(jizi().firstInit);
    EXPECT_EQ(jizi().huishouItemStr, "");
}

TEST_F(JiZiModelTest, MalformedMessagesAreLoggedAndKeepWhatTheyLack) {
    Receive(State(3, {Goal(26001, 5)}));
    // 2^32 + 1 once read as 1.
    Receive(json{{"pd", JiZiModel::kPd}, {"c", "x"}, {"als", {json{{"id", 1}}}}, {"a", {1, "b", 4294967297ULL}}, {"b", {2}}});
    // Each field is judged alone. The unreadable "c" leaves day 3 standing, whereas the readable
    // list "als" replaces the old tasks and loses its one bad entry, so cells ends up empty.
    EXPECT_EQ(jizi().nowDay, 3);
    EXPECT_TRUE(jizi().cells.empty());
    EXPECT_EQ(jizi().jiziIds, std::vector<int32_t>{1});
    EXPECT_TRUE(log.Contains("\"c\""));
    EXPECT_TRUE(log.Contains("task that does not read"));
}

TEST_F(JiZiModelTest, PacketWritesOperateThenId) {
    JiZiPacket pkt(JiZiPacket::HECHENG);
    const auto data = pkt.GetData();
    EXPECT_EQ(data["pktId"], 298);
    EXPECT_EQ(data["operate"], 3);
    EXPECT_EQ(data["id"], 0) << "a sender without an id sends 0";
    std::vector<std::string> keys;
    for (auto it = data.begin(); it != data.end(); ++it) keys.push_back(it.key());
    ASSERT_GE(keys.size(), 2u);
    // The order of the keys is part of what is checked. An object that sorts its keys would put
    // "id" before "operate", so the packet data has to keep insertion order.
    EXPECT_EQ(keys[keys.size() - 2], "operate");
    EXPECT_EQ(keys.back(), "id");
}

TEST_F(JiZiModelTest, FirstWindowMessageAsksForTheStateBeforeTheBoss) {
    Now(kStart + 10);
    Receive(Windows({{"w", kStart}, {"x", kStart + 7 * kDay}, {"y", kStart}, {"z", kStart + kDay}}));
    std::vector<json> all;
    // Parsing without exceptions turns text that is not JSON into a discarded value, which the
    // is_object check below passes over.
    for (const std::string& text : session().Requests()) all.push_back(json::parse(text, nullptr, false));
    int jiziAt = -1, bossAt = -1;
    for (size_t i = 0; i < all.size(); ++i) {
        const int id = all[i].is_object() ? all[i].value("pktId", 0) : 0;
        if (id == 298 && jiziAt < 0) jiziAt = int(i);
        if (id == 299 && bossAt < 0) bossAt = int(i);
    }
    ASSERT_GE(jiziAt, 0);
    EXPECT_EQ(all[size_t(jiziAt)]["operate"], 1);
    EXPECT_EQ(all[size_t(jiziAt)]["id"], 0);
    // The boss request is optional here; only its place after the state request is fixed.
    EXPECT_TRUE(bossAt < 0 || jiziAt < bossAt);
}

TEST_F(JiZiModelTest, RecycleAfterTheWindowSendsOnlyWithWordsHeld) {
    Now(kStart + 8 * kDay);
    Receive(Windows({{"w", kStart}, {"x", kStart + 7 * kDay}}));
    session().ClearRequests();
    jizi().huishouItemStr = "kept";
    JiZiRequests::SendJiZiGuiQiPacket();
    EXPECT_TRUE(Sent(298).empty()) << "holding none sends nothing";
    EXPECT_EQ(jizi().huishouItemStr, "kept");

    Hold(4500002, 3);
    JiZiRequests::SendJiZiGuiQiPacket();
    const auto sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 5);
    // The fragments come first, then the four words, as type|id|count joined by '#'. Items not
    // held are listed with 0, and the recycle notice later leaves those out.
    EXPECT_EQ(jizi().huishouItemStr, "5|4500005|0#5|4500001|0#5|4500002|3#5|4500003|0#5|4500004|0");

    // While the window is still open nothing is handed in.
    session().ClearRequests();
    // One step before the end, with the three words still in the bag, so the clock alone holds the
    // request back.
    Now(kStart + 7 * kDay - 1);
    JiZiRequests::SendJiZiGuiQiPacket();
    EXPECT_TRUE(Sent(298).empty());
}

TEST_F(JiZiModelTest, TaskBoxReadsAndClaimsThroughTheEvent) {
    Receive(State(1, {Goal(26101, 60)}));
    // The box reaches the model through hooks, so the test stops here if the hook is not bound.
    ASSERT_TRUE(ActiveJiZiBox::getActive);
    EXPECT_EQ(ActiveJiZiBox::getActive(26101)->num, 60);
    ActiveJiZiBox::sendClaim(26101);
    const auto sent = Sent(298);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["operate"], 2);
    EXPECT_EQ(sent[0]["id"], 26101);
}
