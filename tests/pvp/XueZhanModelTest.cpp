/*
 * Tests the data side of the blood arena: messages go in through Receive, their pd decides which
 * model takes them, and the tests read the models and the hub's view of them. Brackets and
 * mailboxes are merged into objects already held, so several checks compare pointers as well as
 * values. The other tests cover the text of the requests, the requests sent at the start, and the
 * weekly timetable that the stake panel and the red dots both answer from.
 */
#include <gtest/gtest.h>

#include "XueZhanFixture.h"
#include "core/DataPool.h"
#include "hub/HubReads.h"
#include "hub/reddot/RedPointTool.h"
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"
#include "pvp/arena/model/XueZhanBiWuPacket.h"
#include "pvp/arena/model/XueZhanEmailModel.h"
#include "pvp/arena/model/XueZhanEmailPacket.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "pvp/arena/model/XueZhanPacket.h"
#include "pvp/arena/model/XueZhanQuanMingPacket.h"
#include "pvp/campwar/model/ZhenYingEmailPacket.h"
#include "pvp/planewar/model/WeiMianZhanEmailPacket.h"

namespace {

using json = nlohmann::json;
class XueZhanModelTest : public XueZhanTest {};

// Builds a bracket message with empty lists and "hd" false. There is no "biwu2" by default, so a
// test that wants a final adds it, together with "hd" true if it is to be taken over.
json Bracket(int operate, const json& edit = json::object()) {
    json m = {{"pd", XueZhanModel::kPdBiWu}, {"operate", operate}, {"biwu32", json::array()}, {"biwu16", json::array()},
              {"biwu8", json::array()}, {"biwu4", json::array()}, {"hd", false}, {"winIds", json::array()}};
    for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
    return m;
}

TEST_F(XueZhanModelTest, RaceAndLineUpAreReadAndBattlesStartAtTen) {
    EXPECT_EQ(own().battleTime, 10);
    Receive(json{{"pd", XueZhanModel::kPdBuZhen}, {"zhenrong", {1, 2}}, {"qianpai", {3}}, {"houpai", json::array()}, {"zhenrongZl", 10},
                 {"qianpaiZl", 20}, {"houpaiZl", 30}});
    EXPECT_EQ(own().zhenrong, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(own().qianpai, std::vector<int32_t>{3});
    EXPECT_EQ(own().houpaiZl, 30);
    // nowState is sent as a text on purpose: the other keys of the same message must still be
    // read.
    Receive(json{{"pd", XueZhanModel::kPd}, {"jifen", 5}, {"winTime", 1}, {"loseTime", 2}, {"battleTime", 7}, {"linkWinTime", 1},
                 {"todayReward", true}, {"todayAttackTimes", 3}, {"saijiBattle", 4}, {"nowState", "blood"}});
    EXPECT_EQ(own().battleTime, 7);
    EXPECT_TRUE(own().todayReward);
    EXPECT_EQ(own().nowState, 0) << "a wrong-typed key keeps its value";
    EXPECT_EQ(all().battleTime, 10) << "the all-server instance takes no race message";
    ASSERT_TRUE(HubReads::Get().xueZhan);
    EXPECT_EQ(HubReads::Get().xueZhan->todayAttackTimes, 3);
}

TEST_F(XueZhanModelTest, BracketMergesByIndex) {
    Receive(Bracket(1, {{"biwu16", {Bout(1), Bout(2), Bout(3)}}, {"hd", true}, {"biwu2", Bout(1, {{"c", "决赛"}})}}));
    ASSERT_EQ(own().biwu16.size(), 3u);
    // Kept to show later that a merge updates this very object instead of replacing it.
    const auto third = own().GetBiWuVo(16, 3);
    // Operate 2 merges. Bout 3 is updated, the text and the object with a wrong-typed "a" are
    // passed over, and bout 9 is new, so three bouts become four.
    Receive(Bracket(2, {{"biwu16", {Bout(3, {{"ya1", 100}}), "bad", {{"a", "x"}}, Bout(9)}}, {"biwu2", Bout(1, {{"c", "别"}})},
                        {"winIds", {"A", "A", "B"}}}));
    ASSERT_EQ(own().biwu16.size(), 4u) << "bout 9 appended, the malformed ones skipped";
    EXPECT_EQ(own().GetBiWuVo(16, 3), third) << "a held bout is refreshed in place";
    EXPECT_EQ(third->ya1, 100);
    EXPECT_EQ(own().GetBiWuVo(16, 1)->ya1, 0);
    EXPECT_EQ(own().GetBiWuVo(2, 9)->roleName1, "决赛") << "\"hd\" false keeps the final; any index gives it";
    EXPECT_FALSE(own().GetBiWuVo(64, 1));
    EXPECT_FALSE(own().GetBiWuVo(16, 99));
    // Only the unbroken run at the end of winIds counts: after A, A, B the run is one for B and
    // none for A.
    EXPECT_EQ(own().GetLastWinNum("B"), 1);
    EXPECT_EQ(own().GetLastWinNum("A"), 0);
    EXPECT_TRUE(all().biwu16.empty()) << "pd 1101 is this server's bracket";

    Receive(Bracket(1, {{"biwu32", {Bout(5, {{"jx1", {11}}})}}}));
    EXPECT_TRUE(own().biwu16.empty()) << "operate 1 starts afresh";
    // After a fresh start the final is an empty bout with index 0 and not null, unlike an unknown
    // bout in the other rounds.
    EXPECT_EQ(own().GetBiWuVo(2, 0)->index, 0);
    ASSERT_TRUE(own().GetBiWuVo(32, 5));
    EXPECT_EQ(own().GetBiWuVo(32, 5)->jx1, std::vector<int32_t>{11});
    // The zeros stay in the list, so each hero keeps its position.
    EXPECT_EQ(own().GetBiWuVo(32, 5)->qp1, (std::vector<int32_t>{0, 13}));

    Receive(json{{"pd", XueZhanModel::kPdQuanMing}, {"operate", 1}, {"biwu8", {Bout(2)}}, {"winIds", {"A", "A", "A", "A", "A", "A", "A"}}});
    EXPECT_EQ(all().biwu8.size(), 1u);
    EXPECT_EQ(all().GetLastWinNum("A"), 5) << "a run counts at most five titles";
    EXPECT_TRUE(own().biwu8.empty());
}

TEST_F(XueZhanModelTest, RequestsWriteEveryField) {
    // The packets are created with new and belong to this test. The loop uses EXPECT and not
    // ASSERT, so a mismatch still reaches the delete.
    const struct {
        BasePacket* pkt;
        const char* tail;
    } cases[] = {
        {new XueZhanPacket, R"("pktId":270)"},
        {new XueZhanBiWuPacket, R"("operate":1,"index":0,"rank":0,"rmb":0,"roleId":"")"},
        {new XueZhanQuanMingPacket, R"("operate":1,"index":0,"rank":0})"},
        {new XueZhanEmailPacket, R"("operate":0,"id":0})"},
        {new ZhenYingEmailPacket, R"("pktId":292)"},
        {new WeiMianZhanEmailPacket, R"("pktId":300)"},
    };
    for (const auto& c : cases) {
        // The searched text spans neighbouring keys, so their order is checked too. Where it ends
        // in a brace, no further key may follow.
        const std::string text = c.pkt->GetData().dump();
        EXPECT_NE(text.find(c.tail), std::string::npos) << text;
        delete c.pkt;
    }
    XueZhanPacket race;
    EXPECT_NE(race.GetData().dump().find(R"("operate":1,"nowState":0})"), std::string::npos);
}

TEST_F(XueZhanModelTest, StartRequestsFollowProgressAndRebirth) {
    // Progress has to be above 400, so 401 passes and 400 does not. One rebirth is enough by
    // itself, even with progress 10.
    const struct {
        int guaji, reborn;
        bool sent;
    } cases[] = {{401, 0, true}, {400, 0, false}, {10, 1, true}};
    for (const auto& c : cases) {
        guaji = c.guaji;
        reborn = c.reborn;
        session().ClearRequests();
        Receive(R"({"pd":1139})");
        std::vector<std::pair<int, int>> order;
        for (const json& r : session().RequestJson()) {
            const int id = r["pktId"];
            // Other requests may go out on the same message, so just the ids of interest are kept,
            // in the order sent.
            if (id == 7 || id == 271 || id == 272 || id == 282 || id == 293) order.emplace_back(id, r.value("operate", 0));
        }
        using O = std::vector<std::pair<int, int>>;
        // Requests 272, 271 and 282 depend on the condition. Number 7 and the two of 293 are sent
        // either way and keep their order.
        if (c.sent) EXPECT_EQ(order, (O{{7, 4}, {272, 4}, {271, 3}, {282, 3}, {293, 5}, {293, 3}})) << c.guaji;
        else EXPECT_EQ(order, (O{{7, 4}, {293, 5}, {293, 3}})) << c.guaji;
    }
}

TEST_F(XueZhanModelTest, ScheduleOfTheWeek) {
    const int64_t min = 60000;
    // A day stands for its whole week from Monday to Sunday, so Monday the 11th and Sunday the
    // 17th both give Saturday the 16th. Round 12 does not exist and gives 0.
    const struct {
        int day, h, mi;
        int32_t round, type;
        int64_t want;
    } cases[] = {
        {11, 12, 0, 16, 2, March(16, 13, 30)}, // Monday: the coming Saturday
        {17, 22, 0, 16, 2, March(16, 13, 30)}, // Sunday: the day before
        {11, 0, 0, 32, 1, March(15, 15, 0)},
        {11, 0, 0, 32, 3, March(15, 21, 0)},
        {13, 9, 0, 2, 2, March(17, 20, 30)},
        {13, 9, 0, 4, 1, March(16, 21, 0)},
        {13, 9, 0, 12, 1, 0},
    };
    for (const auto& c : cases) {
        // The odd 123 ms show that the answer is a whole time of day and carries nothing over from
        // the current clock.
        Now(March(c.day, c.h, c.mi) + 123);
        EXPECT_EQ(XueZhanYaZhuPanel::getTargetTime(c.round, c.type), c.want) << c.day << " " << c.round << " " << c.type;
    }
    const int64_t open = March(16, 14), close = March(16, 20, 30);
    EXPECT_EQ(XueZhanYaZhuPanel::GetNowYaZhuRound(open), 0) << "both ends strict";
    EXPECT_EQ(XueZhanYaZhuPanel::GetNowYaZhuRound(open + 1), 8);
    EXPECT_EQ(XueZhanYaZhuPanel::GetNowYaZhuRound(close), 0);
    EXPECT_EQ(XueZhanYaZhuPanel::GetNowYaZhuRound(March(16, 15)), 8);
    EXPECT_EQ(XueZhanYaZhuPanel::GetNowYaZhuRound(March(15, 20, 45)), 0) << "between close and the fights";
    // Round 16 is open one minute after 21:00 on Friday, the time that the table above gives for
    // round 32 with type 3. At 20:45 no round was open.
    EXPECT_EQ(XueZhanYaZhuPanel::GetNowYaZhuRound(March(15, 21) + min), 16);

    // The hub's dots read the same schedule for every round.
    Now(March(15, 22));
    EXPECT_EQ(RedPointTool::XueZhanTargetTime(16, 2), March(16, 13, 30));
    EXPECT_EQ(RedPointTool::XueZhanTargetTime(2, 1), March(17, 14));
}

TEST_F(XueZhanModelTest, MailboxMergesSortsAndDrivesTheDot) {
    auto box = [](int operate, const json& emails, const json& edit = json::object()) {
        json m = {{"pd", XueZhanModel::kPdEmail}, {"operate", operate}, {"emails", emails}, {"rmb", 300}};
        for (auto it = edit.begin(); it != edit.end(); ++it) m[it.key()] = it.value();
        return m;
    };
    Receive(box(1, json::array()));
    EXPECT_TRUE(HubReads::Get().xueZhanEmail->empty());
    EXPECT_FALSE(mails().HasReward()) << "an empty box";
    // The ids arrive unsorted and cover the three kinds: 5 has only text, 3 is claimed, and 4 and
    // 2 still hold a reward.
    Receive(box(1, {Mail(5, "", false), Mail(3, "3|0|100", true), Mail(4, "3|0|50", false), Mail(2, "3|0|10", false)},
                {{"xuejing", 7}}));
    ASSERT_EQ(mails().cells.size(), 4u);
    EmailVo* four = mails().GetEmail(4);
    // Mail 4 comes back as claimed, which leaves mail 2 as the only one with an open reward. The
    // entry with a wrong-typed id is passed over.
    Receive(box(1, {Mail(4, "3|0|50", true, "refreshed"), {{"a", "bad"}}}, {{"rmb", 310}}));
    EXPECT_EQ(mails().GetEmail(4), four) << "refreshed in place";
    EXPECT_EQ(four->content, "refreshed");
    EXPECT_EQ(mails().cells.size(), 4u);
    EXPECT_EQ(mails().rmb, 310);
    EXPECT_EQ(mails().xuejing, 7) << "no \"xuejing\" keeps it";
    Receive(box(2, {{{"a", 99}}}, {{"rmb", 320}}));
    EXPECT_EQ(mails().cells.size(), 4u) << "an unknown id removes nothing";
    EXPECT_EQ(mails().rmb, 320);
    Receive(box(1, "x", {{"rmb", 330}}));
    EXPECT_EQ(mails().cells.size(), 4u);
    EXPECT_EQ(mails().rmb, 330) << "a non-array list still gives the total";

    mails().Sort();
    std::vector<int32_t> ids;
    for (const auto& m : mails().cells) ids.push_back(m->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 4, 5})) << "unclaimed, claimed (by id), text-only";
    // Mail() writes 1 under "b", so all four are found for 1 and none for 2.
    EXPECT_EQ(mails().GetEmails(1).size(), 4u);
    EXPECT_TRUE(mails().GetEmails(2).empty());
    HubReads& hub = HubReads::Get();
    // The hub's level is separate from the fixture's guaji and is set to 450 just for the dot
    // checks, then put back at the end.
    const int level = std::exchange(hub.guajiLevel, 450);
    EXPECT_TRUE(mails().HasReward());
    EXPECT_TRUE(RedPointTool::XueZhanEmail());
    // Mail 2 held the last open reward, so removing it must turn off both the model's answer and
    // the red dot.
    Receive(box(2, {{{"a", 2}}}));
    EXPECT_FALSE(mails().HasReward());
    EXPECT_FALSE(RedPointTool::XueZhanEmail()) << "every reward claimed";
    hub.guajiLevel = level;
}

} // namespace
