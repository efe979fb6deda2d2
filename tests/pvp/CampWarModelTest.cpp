/*
 * Feeds camp war messages to the model and checks what it stores and what it passes on to chat,
 * the marquee and the hub. Messages differ in how they treat earlier state: war data keeps the old
 * value of a bad key, bouts can merge into existing objects, and task lists are rebuilt from
 * scratch. Tests therefore often send two messages in a row and look at what survived the second.
 * Large numbers such as 6000000000 stand in for values that do not fit in 32 bits.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CampWarFixture.h"
#include "battle/record/BattleModel.h"
#include "core/DataPool.h"
#include "hero/info/ZhenYingDefine.h"
#include "hub/HubReads.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "social/chat/ChatDefine.h"
#include "social/chat/ChatModel.h"

using nlohmann::json;

namespace {

class CampWarModelTest : public CampWarTest {
protected:
    // Makes a complete bout whose number is rank, with edit laid over it last. The number in key i
    // is what the model merges by.
    static json Bout(int rank, const json& edit = json::object()) {
        json b = {{"a", "r1"}, {"b", 0}, {"c", "n1"}, {"d", 1}, {"e", "r2"}, {"f", 0}, {"g", "n2"}, {"h", 2},
                  {"i", rank}, {"j", ""}, {"ya1", 0}, {"ya2", 0}, {"zc1", 0}, {"zc2", 0}, {"jx1", json::array()},
                  {"jx2", json::array()}};
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= 3; ++k) {
                b["dw" + std::to_string(s) + std::to_string(k)] = {1, 0, 2, 0, 0, 0};
                // Each squad gets its own power, so a mix-up shows: side 2, squad 3 has zl23 = 10
                // * 2 + 3 = 23.
                b["zl" + std::to_string(s) + std::to_string(k)] = 10 * s + k;
            }
        for (auto it = edit.begin(); it != edit.end(); ++it) b[it.key()] = it.value();
        return b;
    }
    // The smallest record used here: two named sides and every list present but empty.
    static json BattleLog() {
        const json side = {{"a", "r"}, {"b", "n"}, {"c", 1}, {"d", 1}};
        const json none = json::array();
        return {{"attacker", side}, {"defencer", side}, {"attackers", none}, {"attackerQqs", none}, {"attackerHqs", none},
                {"defencers", none}, {"defencerQqs", none}, {"defencerHqs", none}, {"roundMps", none}};
    }
};

TEST(ZhenYingDefineTest, RacesNameIconAndBackground) {
    struct Case {
        int race;
        const char *name, *icon, *bg;
    };
    // Races 8 and -1 are unknown: they get the name 未知 but still an icon and a background, the
    // same as race 0, so a screen always has a picture to load.
    for (const Case& c : {Case{0, "人族盟约", "PicRes/zhongzufenlei/renzu", "img_cj02"},
                          Case{6, "精灵族", "PicRes/zhongzufenlei/jinglingzu", "img_cj04"},
                          Case{7, "蜥蜴族", "PicRes/zhongzufenlei/xiyizu", "img_cj01"},
                          Case{8, "未知", "PicRes/zhongzufenlei/renzu", "img_cj02"},
                          Case{-1, "未知", "PicRes/zhongzufenlei/renzu", "img_cj02"}}) {
        SCOPED_TRACE(c.race);
        EXPECT_EQ(ZhenYingDefine::GetZhongZuName(c.race), c.name);
        EXPECT_EQ(ZhenYingDefine::GetZhongZuIcon(c.race), c.icon);
        EXPECT_EQ(ZhenYingDefine::GetZhongZuBg(c.race), c.bg);
    }
}

TEST_F(CampWarModelTest, OverallScoresTakeEitherWidthAndStayWithoutU) {
    Receive(War(2, {{"u", 5}, {"v", 6000000000LL}}));
    EXPECT_EQ(model().zhenYingData.zhenying1jifen, 5);
    EXPECT_EQ(model().zhenYingData.zhenying2jifen, 6000000000LL);
    // This message has neither u nor v, so both scores must stay while the day moves on to 3.
    Receive(War(3));
    EXPECT_EQ(model().zhenYingData.zhenying1jifen, 5);
    EXPECT_EQ(model().zhenYingData.zhenying2jifen, 6000000000LL);
    EXPECT_EQ(model().zhenYingData.day, 3);
}

TEST_F(CampWarModelTest, ABadKeyKeepsItsValueAndTheRestApplies) {
    Receive(War(2, {{"b1", 3}, {"s", {0, 3}}}));
    // Three kinds of key in one message: b1 has the wrong type and n is null, so both keep their
    // old values, while d1 is good and must still apply after the bad ones.
    Receive(War(3, {{"b1", "three"}, {"d1", 7}, {"n", nullptr}}));
    const ZhenYingData& d = model().zhenYingData;
    EXPECT_EQ(d.camp, 3);
    EXPECT_EQ(d.startTime, kStart);
    EXPECT_EQ(d.zhenyingJiFen, 7);
    EXPECT_EQ(d.day, 3);
    EXPECT_TRUE(d.road1WinCamp.empty()); // a new list every message
    // The bad key is also named in the log.
    EXPECT_TRUE(log.Contains("\"b1\""));
}

TEST_F(CampWarModelTest, TheCampChannelOpensOnlyWhileTheWarRunsForAPlayerWithACamp) {
    DataPool& pool = *game().dataPool;
    pool.chatModel = MakeOwnedService<ChatModel>();
    struct Case {
        int64_t now;
        int camp;
        bool enabled;
    };
    // The start is inside the war and the end is not: exactly eight days after kStart the channel
    // is already closed. The last case falls within the war but has camp -1, which means no camp.
    for (const Case& c : {Case{kStart + 1, 0, true}, Case{kStart - 1000, 0, false}, Case{kStart + 8 * kDay, 0, false},
                          Case{kStart + kDay, -1, false}}) {
        SCOPED_TRACE(c.now - kStart);
        // The channel is made anew for each case, so an enabled flag cannot carry over from the
        // case before.
        pool.chatModel->channels.clear();
        pool.chatModel->AddChannel(ChatDefine::ZHENYING_RENZU, false, false);
        // The clock must be set before the message arrives, so that the war data is judged at this
        // case's time.
        Now(c.now);
        Receive(War(2, {{"b1", c.camp}}));
        EXPECT_EQ(pool.chatModel->GetChannel(ChatDefine::ZHENYING_RENZU)->enable, c.enabled);
    }
}

TEST_F(CampWarModelTest, BoutsMergeByNumberAndKeepTheirObjects) {
    // Operation 1 replaces the whole list; operation 4, further down, merges into it.
    Receive(json{{"pd", ZhenYingModel::kPdBiWu}, {"operate", 1}, {"day", 6}, {"biwuList", {Bout(1), Bout(2)}}});
    ASSERT_EQ(model().biwuList.size(), 2u);
    // The raw pointer is kept to show that a merge updates the bout in place. Anything holding a
    // bout stays valid across operation 4.
    const ZhenYingBiWuVo* first = model().GetBiWuVo(1);
    // Bout 1 comes again with a winner and a new key. The plain 5 is no object and the last
    // element has no i, so neither can be matched to a bout.
    Receive(json{{"pd", ZhenYingModel::kPdBiWu}, {"operate", 4}, {"day", 7}, {"biwuList", {Bout(1, {{"j", "r1"}, {"zhuanshen1", 2}}), 5, json{{"a", "x"}}}}});
    ASSERT_EQ(model().biwuList.size(), 2u); // the number and the element without one add nothing
    EXPECT_EQ(model().GetBiWuVo(1), first);
    EXPECT_EQ(first->winId, "r1");
    EXPECT_EQ(first->zhuanshen1, 2);
    EXPECT_EQ(first->zl23, 23);
    EXPECT_EQ(model().day, 7);
    // A number not yet in the list is appended at its end.
    Receive(json{{"pd", ZhenYingModel::kPdBiWu}, {"operate", 4}, {"day", 7}, {"biwuList", {Bout(3)}}});
    EXPECT_EQ(model().biwuList.back()->rank, 3);
    // With operation 1 an empty list clears the bouts instead of leaving them alone.
    Receive(json{{"pd", ZhenYingModel::kPdBiWu}, {"operate", 1}, {"day", 7}, {"biwuList", json::array()}});
    EXPECT_TRUE(model().biwuList.empty());
}

TEST_F(CampWarModelTest, OnlyThePresentBattlesAreMade) {
    // Each battle is a log and its winner: c with d, e with f. There is no g, so the third battle
    // stays null. The type in a belongs to the record but is copied to every battle made.
    Receive(json{{"pd", ZhenYingModel::kPdBattle}, {"a", 15}, {"b", 2}, {"c", BattleLog()}, {"d", 1}, {"e", BattleLog()}, {"f", 2}});
    const ZhenYingBattle& b = *model().zhenYingBattle;
    ASSERT_TRUE(b.battle1 && b.battle2);
    EXPECT_FALSE(b.battle3);
    EXPECT_EQ(b.battle2->battleType, 15);
    EXPECT_EQ(b.battle2->winCamp, 2);
}

TEST_F(CampWarModelTest, StreakNewsReachTheMarqueeOnlyWhileTheLiveBoardIsClosed) {
    // Key c picks the winner, 1 for the name in a and 2 for the name in b, and d is the streak.
    // The streak of 5 gets the longer sentence, the one of 4 the short one. The third item, a
    // streak of 3 with e false, is stored but not announced, and the string x is dropped, which
    // leaves three stored items.
    const json news = {{"pd", ZhenYingModel::kPdDanMu},
                       {"als", {json{{"a", "甲"}, {"b", "乙"}, {"c", 1}, {"d", 5}, {"e", true}},
                                json{{"a", "甲"}, {"b", "乙"}, {"c", 2}, {"d", 4}, {"e", true}},
                                json{{"a", "甲"}, {"b", "乙"}, {"c", 1}, {"d", 3}, {"e", false}}, "x"}}};
    Receive(news);
    EXPECT_EQ(model().danmuList.size(), 3u);
    EXPECT_EQ(ui->paoMaDengList, (std::vector<std::string>{"甲在会战中取得5连胜，主宰战场！", "乙在会战中取得4连胜。"}));
    ui->paoMaDengList.clear();
    // The live board is a stub here; that it is open is all the model looks at.
    StubPanel(1128);
    ui->Create(PANEL_ID::ZhenYingZhanHuiZhanPanel);
    Frame();
    Receive(news);
    EXPECT_TRUE(ui->paoMaDengList.empty());
}

TEST_F(CampWarModelTest, ListsAreRebuiltAndSquadsRefilled) {
    Receive(json{{"pd", ZhenYingModel::kPdTask}, {"als", {json{{"a", 1}, {"b", 2}, {"c", 0}, {"d", false}}, json{{"a", 2}, {"b", 0}, {"c", 0}, {"d", true}}}}});
    // The second message lacks task 1, so looking it up must give null, while task 2 shows the new
    // count of 1 instead of 0.
    Receive(json{{"pd", ZhenYingModel::kPdTask}, {"als", {json{{"a", 2}, {"b", 1}, {"c", 0}, {"d", true}}}}});
    ASSERT_EQ(model().taskList.size(), 1u);
    EXPECT_EQ(model().GetZhenYingTaskVo(1), nullptr);
    EXPECT_EQ(model().GetZhenYingTaskVo(2)->num, 1);
    Receive(json{{"pd", ZhenYingModel::kPdLog}, {"als", {json{{"a", 9}, {"b", "x"}, {"c", "y"}, {"d", 1}, {"e", 3}, {"f", true}, {"g", 6000000000LL},
                                             {"h", false}, {"i", 1}, {"j", 2}}}}});
    ASSERT_EQ(model().logList.size(), 1u);
    EXPECT_EQ(model().logList[0]->time, 6000000000LL);
    // Empty slots keep their place as zeros, so hero 2 stays in slot 2 and does not move up to
    // slot 1.
    Receive(json{{"pd", ZhenYingModel::kPdBuZhen}, {"a", {1, 0, 2, 0, 0, 0}}, {"b", {0, 0, 0, 0, 0, 0}}, {"c", {3, 0, 0, 0, 0, 0}},
                 {"g", {80000001, 0, 10001, 0, 0, 0}}, {"h", {0, 0, 0, 0, 0, 0}}, {"i", {10002, 0, 0, 0, 0, 0}},
                 {"d", 100}, {"e", 0}, {"f", 30}});
    EXPECT_EQ(model().duiwu1, (std::vector<int32_t>{1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(model().id3[0], 10002);
    EXPECT_EQ(model().zl3, 30);
}

TEST_F(CampWarModelTest, TheHubAndTheRedDotsReadTheWar) {
    // Reset first, so the reads found below can only have been put there by the messages that
    // follow.
    HubReads::Get() = HubReads();
    Receive(War(1, {{"a1", true}, {"c1", 2}}));
    // The bouts carry day 4 while the war data says day 1. The two are stored apart, and the hub
    // offers both.
    Receive(json{{"pd", ZhenYingModel::kPdBiWu}, {"operate", 1}, {"day", 4}, {"biwuList", json::array()}});
    const auto& reads = HubReads::Get().zhenYing;
    ASSERT_TRUE(reads);
    EXPECT_EQ(reads->startTime, kStart);
    EXPECT_EQ(reads->endTime, kStart + 8 * kDay);
    EXPECT_TRUE(reads->baoming);
    EXPECT_EQ(reads->dataDay, 1);
    EXPECT_EQ(reads->road, 2);
    EXPECT_EQ(reads->day, 4); // the bouts message's day, as the red dot reads it
}

} // namespace
