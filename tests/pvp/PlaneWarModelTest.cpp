/*
 * Feeds server messages as JSON into the plane war model and checks the state it keeps, then
 * checks the requests the client sends back. Receive delivers a message, model() gives the
 * resulting state, and log, Sent and the session's request list show the side effects. State
 * builds up from one message to the next, so the order of the Receive calls inside a test matters:
 * the finals times count from the day1Time that a state message sets, and a bout list can merge
 * into the one before it.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PlaneWarFixture.h"
#include "battle/record/BattleModel.h"
#include "core/DataPool.h"
#include "hub/HubReads.h"
#include "pvp/planewar/model/WeiMianZhanBiWuPacket.h"
#include "pvp/planewar/model/WeiMianZhanBuZhenPacket.h"
#include "pvp/planewar/model/WeiMianZhanEmailPacket.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"

using nlohmann::json;

namespace {
using PlaneWarModelTest = PlaneWarTest;

// The f1 field of a role carries its battle as JSON text inside the JSON message, so the object
// has to be dumped to a string before it goes in.
json F1(const json& battle) { return battle.dump(); }
} // namespace

// Both n and w are turned round on arrival, while o and a keep their order. From n {5, 0, 7} and
// roles A, B, C the model holds {7, 0, 5} and C, B, A, so index 0 still pairs 7 with C. Reversing
// just one of the two would attach scores to the wrong entries.
TEST_F(PlaneWarModelTest, ScoresAndListedPlayersArriveLastFirstAndStayPaired) {
    Receive(Data(16, true, {{"n", {5, 0, 7}}, {"w", {Role("A"), Role("B"), Role("C")}}, {"o", {3, 1}}, {"a", {4, 5, 6, 7, 8, 9}}}));
    const WeiMianZhanData& d = model().data;
    EXPECT_EQ(d.jifens, (std::vector<int32_t>{7, 0, 5}));
    ASSERT_EQ(d.roles.size(), 3u);
    EXPECT_EQ(d.roles[0]->roleId, "C");
    EXPECT_EQ(d.roles[2]->roleId, "A");
    EXPECT_EQ(d.rewards, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(d.dw1, (std::vector<int32_t>{4, 5, 6, 7, 8, 9}));
    // What the main hub and the red dots read follows the model.
    ASSERT_TRUE(HubReads::Get().weiMian);
    EXPECT_TRUE(HubReads::Get().weiMian->baoming);
    EXPECT_EQ(HubReads::Get().weiMian->index, 2);
    EXPECT_EQ(HubReads::Get().weiMian->jifens, d.jifens);
    EXPECT_EQ(HubReads::Get().weiMian->day1Time, model().day1Time);
}

// An empty f1 means there is no battle and passes without a log line. Other values that do not
// hold a complete battle object are skipped with a log line, and the role itself is kept either
// way.
TEST_F(PlaneWarModelTest, BestChallengeTextIsReadOnlyWhenItHoldsABattleObject) {
    // One battle out of the possible three: a becomes battleType 18, d becomes winCamp 2 and i
    // becomes jifen 9. With no second or third log, battle2 and battle3 must stay null.
    const json one = {{"a", 18}, {"b", 1}, {"c", BattleLog()}, {"d", 2}, {"i", 9}};
    struct Case {
        const char* what;
        json f1;
        bool battle;
        bool logged;
    };
    const Case cases[] = {
        {"empty text", "", false, false},
        {"battle text", F1(one), true, false},
        {"number", 5, false, true},
        {"text of an array", "[1,2]", false, true},
        {"broken text", "{\"a\":", false, true},
        {"battle without its winner", F1({{"a", 18}, {"b", 1}, {"c", BattleLog()}, {"i", 9}}), false, true},
    };
    for (const Case& c : cases) {
        // Without this, the line logged by an earlier case would satisfy the Contains check of a
        // later one.
        log.Clear();
        Receive(Data(16, true, {{"w", {Role("A", {{"f1", c.f1}})}}}));
        ASSERT_EQ(model().data.roles.size(), 1u) << c.what;
        const auto& role = *model().data.roles[0];
        EXPECT_EQ(role.battleVo != nullptr, c.battle) << c.what;
        EXPECT_EQ(log.Contains("best battle skipped"), c.logged) << c.what;
        // Just the "battle text" case gets past this point, so the checks below may dereference
        // battleVo.
        if (!role.battleVo) continue;
        EXPECT_TRUE(role.battleVo->battle1);
        EXPECT_FALSE(role.battleVo->battle2);
        EXPECT_FALSE(role.battleVo->battle3);
        EXPECT_EQ(role.battleVo->battle1->winCamp, 2);
        EXPECT_EQ(role.battleVo->battle1->battleType, 18);
        EXPECT_EQ(role.battleVo->jifen, 9);
    }
    // Optional keys left out keep their zeros.
    const auto& role = *model().data.roles[0];
    // The role read here comes from the last case, whose battle was refused, so a skipped battle
    // also leaves the other fields at their defaults.
    EXPECT_EQ(role.serverId, 0);
    EXPECT_EQ(role.serverIdZuiJia, 0);
    EXPECT_EQ(role.zl1ZuiJia + role.zl2ZuiJia + role.zl3ZuiJia, 0);
}

// A state message is taken as a whole or not at all. The second message differs in day, flag and
// clock as well as in its bad field, so any part of it that slipped through would show in the
// checks.
TEST_F(PlaneWarModelTest, AMalformedStateIsLoggedAndChangesNothing) {
    Receive(Data(16, true, {{"m", 12}}));
    const int64_t anchor = model().day1Time;
    // The clock moves into April before the bad message, so that an anchor recomputed from it has
    // a chance to differ from the one saved above.
    Now(Beijing(2024, 4, 2, 12));
    // The m field is the string "12" where a number is expected; it must not be converted, even
    // though the text reads as the value already stored.
    Receive(Data(2, false, {{"m", "12"}}));
    EXPECT_TRUE(log.Contains("pd 1134"));
    EXPECT_EQ(model().data.battleTime, 12);
    EXPECT_TRUE(model().data.baoming);
    EXPECT_EQ(model().day1Time, anchor);
    log.Clear();
    // Here the wrong type sits deeper, as one element of a role's array. It still rejects the
    // message, so the list ends up empty instead of holding a half-read role A.
    Receive(Data(16, true, {{"w", {Role("A", {{"a", {1, "x"}}})}}}));
    EXPECT_TRUE(log.Contains("pd 1134"));
    EXPECT_TRUE(model().data.roles.empty());
}

// day1Time is the midnight before the first of the season's month, which makes day1Time plus N
// days the Nth of that month. On 10 March the season is March's and the anchor is 29 February; on
// 27 March it is already April's and the anchor is 31 March. The 31 January case checks that
// stepping on from a 31st lands in February and does not spill over into March.
TEST_F(PlaneWarModelTest, TheSeasonIsAnchoredToTheMonthOfTheServerClock) {
    struct Case {
        int64_t now;
        int day;
        int64_t day1, baoming;
    };
    const Case cases[] = {
        {Beijing(2024, 3, 10, 12), 10, Beijing(2024, 2, 29), Beijing(2024, 2, 1)},
        {Beijing(2024, 3, 27, 9), 27, Beijing(2024, 3, 31), Beijing(2024, 4, 1)},
        {Beijing(2024, 1, 31, 10), 31, Beijing(2024, 1, 31), Beijing(2024, 2, 1)},
    };
    for (const Case& c : cases) {
        Now(c.now);
        Receive(Data(c.day, false));
        EXPECT_EQ(model().day1Time, c.day1) << c.day;
        EXPECT_EQ(model().baomingStartTime, c.baoming) << c.day;
    }
    Now(Beijing(2024, 3, 10, 12));
    Receive(Data(10, false));
    // Counted from 29 February, an offset of 15 days gives 15 March, and 20 days and 20 hours give
    // 20 March at 20:00.
    EXPECT_EQ(model().day1Time + model().startTime1, Beijing(2024, 3, 15));
    EXPECT_EQ(model().day1Time + model().startTime2, Beijing(2024, 3, 20, 20));
}

// Bouts run downwards from rank 32 at 20 minute steps within an evening. Rank 32 starts at e1 and
// rank 27, five bouts later, at e1 plus 100 minutes; rank 26 opens the next group, and rank 21
// again follows 100 minutes after it. Rank 5 opens the last group at e6, with rank 1 at 80
// minutes. Type 3 gives the start of the bout's group, type 4 the bout's own start, and types
// outside the known ones, such as 0 and 5, give 0.
TEST_F(PlaneWarModelTest, FinalsScheduleByBout) {
    // The state message must come first, because it sets the day1Time that GetYaZhuTime counts
    // from.
    Receive(Data(10, false));
    const WeiMianZhanModel& m = model();
    auto t = [&](int rank, int type) { return WeiMianZhanYaZhuPanel::GetYaZhuTime(rank, type); };
    const int64_t minute = 60000;
    const int64_t e1 = m.day1Time + m.startTime2, e6 = m.day1Time + m.startTime7;
    struct Case {
        int rank, type;
        int64_t want;
    };
    const Case cases[] = {
        {32, 4, e1}, {27, 3, e1}, {27, 4, e1 + 100 * minute}, {26, 4, t(26, 3)}, {21, 4, t(26, 3) + 100 * minute},
        {20, 4, m.day1Time + m.startTime4}, {16, 4, m.day1Time + m.startTime4 + 80 * minute}, {1, 4, e6 + 80 * minute},
        {5, 4, e6}, {30, 5, 0}, {1, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(t(c.rank, c.type), c.want) << c.rank << " type " << c.type;
    // For every rank, type 1 lies eight hours before type 2.
    for (int r = 1; r <= 32; ++r) EXPECT_EQ(t(r, 1), t(r, 2) - 8 * 60 * minute) << r;
    // The checks above compare times with each other, so this one ties the schedule to a real
    // date.
    EXPECT_EQ(e1, Beijing(2024, 3, 20, 20));
}

// With operate 1 the received list replaces the old one. With another value, entries are matched
// by rank: a known rank is updated in place and a new one is appended. Here 7 and 8 followed by 7
// and 40 give three bouts, with 40 last.
TEST_F(PlaneWarModelTest, BoutsRestartOnOperateOneAndMergeOtherwise) {
    Receive(json{{"pd", WeiMianZhanModel::kPdBiWu}, {"operate", 1}, {"biwuList", {Bout(7), Bout(8)}}, {"day", 20}});
    WeiMianZhanBiWuVo* seven = model().GetBiWuVo(7);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->dwx11, std::vector<int32_t>{3});
    json changed = Bout(7, "x", "y");
    changed["ya1"] = 50;
    Receive(json{{"pd", WeiMianZhanModel::kPdBiWu}, {"operate", 2}, {"biwuList", {changed, Bout(40)}}, {"day", 21}});
    ASSERT_EQ(model().biwuList.size(), 3u);
    // Same address as before: code holding a pointer to a bout sees the merged values without
    // looking it up again.
    EXPECT_EQ(model().GetBiWuVo(7), seven) << "updated in place";
    EXPECT_EQ(seven->roleId1, "x");
    EXPECT_EQ(seven->ya1, 50);
    EXPECT_EQ(model().biwuList[2]->rank, 40);
    EXPECT_EQ(model().day, 21);
    // This message starts the list afresh, so the pointer in seven is not read after it.
    Receive(json{{"pd", WeiMianZhanModel::kPdBiWu}, {"operate", 1}, {"biwuList", {Bout(1)}}, {"day", 22}});
    ASSERT_EQ(model().biwuList.size(), 1u);
    EXPECT_FALSE(model().GetBiWuVo(7));
}

// The hall of fame keeps its raw entries in list, and each message replaces that list. GetBiWuVo
// finds nothing until GetMingRenTangBiWuVo has converted the entries into bout records, so the
// order of the two calls matters.
TEST_F(PlaneWarModelTest, HallOfFameRecordAndItsBoutRecords) {
    auto player = [](const std::string& id) {
        return json{{"a", id}, {"b", 7}, {"c", "n" + id}, {"d", {1}}, {"e", {2}}, {"f", {3}}, {"g", {4}}, {"h", {5}}, {"i", {6}},
                    {"j", {7}}, {"k", {8}}, {"l", {9}}, {"m", 10}, {"n", 11}, {"o", 12}, {"p", 13}};
    };
    auto entry = [&](int rank) { return json{{"a", rank}, {"b", "t" + std::to_string(rank)}, {"c", player("t")}, {"d", player("f")}}; };
    Receive(json{{"pd", WeiMianZhanModel::kPdMingRenTang}, {"index", 3}, {"time", 1700000000000}, {"a", 1}, {"b", 2}, {"logs", {entry(1), entry(2)}}});
    // Held by reference across the messages below, which works because the model updates its
    // mingRenTang in place.
    WeiMianZhanMingRenTangVo& hall = model().mingRenTang;
    ASSERT_EQ(hall.list.size(), 2u);
    EXPECT_EQ(hall.list[1].rank, 2);
    EXPECT_FALSE(hall.GetBiWuVo(1)) << "nothing converted yet";
    Receive(json{{"pd", WeiMianZhanModel::kPdMingRenTang}, {"index", 3}, {"time", 1}, {"a", 1}, {"b", 2}, {"logs", {entry(7)}}});
    ASSERT_EQ(hall.list.size(), 1u);
    EXPECT_FALSE(hall.GetBiWuVo(7));
    json logs = json::array();
    for (int r = 32; r >= 1; --r) logs.push_back(entry(r));
    Receive(json{{"pd", WeiMianZhanModel::kPdMingRenTang}, {"index", 4}, {"time", 1}, {"a", 1}, {"b", 2}, {"logs", logs}});
    const auto& bouts = hall.GetMingRenTangBiWuVo();
    ASSERT_EQ(bouts.size(), 32u);
    const WeiMianZhanBiWuVo* b = hall.GetBiWuVo(7);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->roleId1, "t");
    EXPECT_EQ(b->roleId2, "f");
    EXPECT_EQ(b->winId, "t7");
    // The one-element arrays in player tell the keys apart: {4} was sent as g of the first player,
    // and {7} two lines down as j of the second.
    EXPECT_EQ(b->dwx11, std::vector<int32_t>{4});
    EXPECT_EQ(b->dwj21, std::vector<int32_t>{7});
    EXPECT_EQ(b->ya1 + b->ya2, 0);
}

TEST_F(PlaneWarModelTest, MailsSeasonsAndScoreReport) {
    auto mail = [](int id, int type, const std::string& reward) {
        return json{{"a", id}, {"b", type}, {"c", "t"}, {"d", "c"}, {"e", reward}, {"f", 0}, {"g", false}, {"h", ""}, {"i", false}};
    };
    Receive(json{{"pd", WeiMianZhanModel::kPdEmail}, {"operate", 1}, {"emails", {mail(1, 1, "3|0|1"), mail(2, 3, "")}}, {"rmb", 5}, {"xuejing", 6}});
    // Operate 2 removes the mails named by id and updates just the totals it carries: mail 1 goes
    // and rmb turns 7, while xuejing is absent and keeps its 6.
    Receive(json{{"pd", WeiMianZhanModel::kPdEmail}, {"operate", 2}, {"emails", {{{"a", 1}}}}, {"rmb", 7}});
    const XueZhanEmailModel& box = model().weiMianEmailData;
    ASSERT_EQ(box.cells.size(), 1u);
    EXPECT_EQ(box.cells[0]->id, 2);
    EXPECT_EQ(box.cells[0]->sendName, "系统");
    EXPECT_EQ(box.rmb, 7);
    EXPECT_EQ(box.xuejing, 6);
    Receive(json{{"pd", WeiMianZhanModel::kPdIndexTime}, {"logs", {{{"a", 1}, {"b", 1700000000000}}, {{"a", 2}, {"b", 1710000000000}}}}});
    // The a and b values of the entries go into two parallel arrays, so times[1] belongs to season
    // 2 in indexs[1].
    EXPECT_EQ(model().indexs, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(model().times[1], 1710000000000);
    Receive(json{{"pd", WeiMianZhanModel::kPdLogs}, {"a", {{{"a", 16}, {"b", {Role("p1")}}, {"c", {Role("q2"), Role("q1")}}}}}});
    // The second argument is a position from 1, counted from the end of the received list, and the
    // third picks the list. (16, 1, 3) reads c, sent as q2, q1, and gets q1. (16, 2, 1) wants a
    // second entry of b, which has one; position 0 and the unlisted day 17 give null too.
    EXPECT_FALSE(model().GetLogRoleVo(16, 2, 1));
    ASSERT_TRUE(model().GetLogRoleVo(16, 1, 3));
    EXPECT_EQ(model().GetLogRoleVo(16, 1, 3)->roleId, "q1");
    EXPECT_FALSE(model().GetLogRoleVo(16, 0, 1));
    EXPECT_FALSE(model().GetLogRoleVo(17, 1, 1));
}

// Searching the dumped text instead of reading single keys also checks their order. A plain
// nlohmann::json sorts its keys and would write id before operate, so the email check fails if
// GetData loses its insertion order.
TEST_F(PlaneWarModelTest, RequestsWriteTheirKeysInOrder) {
    WeiMianZhanBiWuPacket bouts;
    const std::string b = bouts.GetData().dump();
    EXPECT_NE(b.find(R"("operate":1,"rank":0,"rmb":0,"roleId":"")"), std::string::npos) << b;
    WeiMianZhanEmailPacket mails;
    EXPECT_NE(mails.GetData().dump().find(R"("pktId":300)"), std::string::npos);
    EXPECT_NE(mails.GetData().dump().find(R"("operate":0,"id":0)"), std::string::npos);
    WeiMianZhanChongXinBuZhenPacket again;
    again.duiwu = {std::vector<int>{1}, std::vector<int>{2}, std::vector<int>{3}};
    again.serverId = 9;
    const std::string a = again.GetData().dump();
    EXPECT_NE(a.find(R"("pktId":319)"), std::string::npos) << a;
    EXPECT_NE(a.find(R"("duiwu1":[1],"duiwu2":[2],"duiwu3":[3],"serverId":9)"), std::string::npos) << a;
}

// The requests go out when guaji is above 600 or there has been a rebirth: 601 passes, 600 does
// not, and 10 passes with reborn at 1.
TEST_F(PlaneWarModelTest, StartRequestsFollowProgressAndRebirth) {
    struct Case {
        int guaji, reborn;
        bool sent;
    };
    const Case cases[] = {{601, 0, true}, {600, 0, false}, {10, 1, true}};
    for (const Case& c : cases) {
        guaji = c.guaji;
        reborn = c.reborn;
        session().ClearRequests();
        Receive(R"({"pd":1139})");
        const auto state = Sent(303), bouts = Sent(301), mails = Sent(300);
        ASSERT_EQ(state.size(), c.sent ? 1u : 0u) << c.guaji;
        if (!c.sent) continue;
        ASSERT_EQ(bouts.size(), 1u);
        EXPECT_EQ(bouts[0]["operate"], 3);
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0]["operate"], 4);
        std::vector<int> order;
        for (const json& r : session().RequestJson()) {
            // Other requests may be sent in between, so the order is compared for these three ids
            // alone.
            const int id = r["pktId"];
            if (id == 303 || id == 301 || id == 300) order.push_back(id);
        }
        EXPECT_EQ(order, (std::vector<int>{303, 301, 300}));
    }
}
