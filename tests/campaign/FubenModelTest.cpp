#include "CampaignFixture.h"

#include "battle/record/BattleModel.h"
#include "campaign/level/FuBenPacket.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/SaoDangPacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "startup/config/StaticGameLevelPool.h"

using nlohmann::json;

namespace {

class FubenModelTest : public CampaignFixture {
protected:
    StaticGameLevelVo Wave(int level) {
        return *tables.staticGameLevelPool->GetStaticDataVoRate(level).front();
    }
    // The record queue after the server's record of an idle fight, taken as the campaign does.
    void IdleFight(int operate = 1) {
        Push(Record(1, operate));
        fuben().TakeBattleModel(pool().GetBattleModel(true));
    }
    int raised = 0;
};

TEST_F(FubenModelTest, UpdateReadsEveryKeyAndRejectsAMessageMissingOne) {
    PushFuben(57, 12, 3, 1700000000000);
    FubenModel& f = fuben();
    EXPECT_EQ(f.guajiLevel, 57);
    EXPECT_EQ(f.openLevel, 57);
    EXPECT_EQ(f.attackTime, 12);
    EXPECT_EQ(f.saodangNum, 3);
    EXPECT_EQ(f.jianBuff, 5);
    EXPECT_EQ(f.lastGuaJiTime, 1700000000000);
    // A message without "attackTime" is logged and leaves every field as it was.
    Push({{"pd", Opcodes::RESPONSE_FUBEN}, {"openLevel", 90}, {"killJingYingNum", 0}, {"guajiLevel", 90}, {"lastGuaJiTime", 1},
          {"saodangNum", 0}, {"jianBuff", 0}});
    EXPECT_EQ(f.guajiLevel, 57);
    EXPECT_EQ(f.lastGuaJiTime, 1700000000000);
    EXPECT_GE(log.Errors().size(), 1u);
}

// Server rows replace the table's row of the same key at the end of the list and keep its story;
// a row that does not parse is logged and skipped, the rest still applies.
TEST_F(FubenModelTest, ServerLevelRowsReplaceTableRowsAndBadRowsAreSkipped) {
    StaticGameLevelVo& boss = tables.staticGameLevelPool->datapool[57][2];
    boss.juqing = "故事";
    json msg = {{"pd", Opcodes::RESPONSE_FUBEN}, {"openLevel", 57}, {"killJingYingNum", 0}, {"guajiLevel", 57}, {"lastGuaJiTime", 1},
                {"saodangNum", 0}, {"attackTime", 0}, {"jianBuff", 0},
                {"levels", {"57,1,1,77,10001|5,0|0,0|0,0|0,0|0,0|0,map02,荒原-1-57,新,1|0|1,1|0|9000#14|0|10,x,null,x,0",
                            "57,1,x,1", 5}}};
    Push(msg);
    const auto& rows = tables.staticGameLevelPool->datapool[57];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back().outRate, 77);
    EXPECT_EQ(rows.back().dropGold, "9000");
    EXPECT_EQ(rows[1].danci, 4);
    EXPECT_EQ(rows[1].juqing, "故事");
    EXPECT_EQ(fuben().guajiLevel, 57);
    EXPECT_EQ(log.Errors().size(), 2u); // the unreadable row and the one that is not text
}

TEST_F(FubenModelTest, OnlyTheIdleAndBossFightsSkipTheWaitingIndicator) {
    for (int op = 1; op <= 7; ++op) {
        FuBenPacket pkt(57, op, 2);
        const auto data = pkt.GetData();
        EXPECT_EQ(pkt.showWaitingPanel, op > 2) << op;
        EXPECT_EQ(data["pktId"], 5);
        EXPECT_EQ(data["levelId"], 57);
        EXPECT_EQ(data["operate"], op);
        EXPECT_EQ(data["danci"], 2);
    }
    SaoDangPacket sweep;
    EXPECT_EQ(sweep.GetData()["num"], 1);
    EXPECT_EQ(sweep.GetData()["pktId"], 22);
}

// The next idle wave of the same level and line-up replays the cached record: operate 7, the
// record queued again and pd 1011 raised; anything else sends operate 1.
TEST_F(FubenModelTest, RepeatRuleReplaysTheLastIdleFightUntilLevelOrLineUpChanges) {
    EventCenter::instance->AddListener(Opcodes::RESPONSE_BATTLE_RESULT, CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam&) { ++raised; }));
    PushFuben(57);
    PushLineUp({12, 0, 5, 0, 0, 9});
    IdleFight();
    ASSERT_TRUE(fuben().lastBattleModel);
    EXPECT_EQ(fuben().lastLevel, 57);
    EXPECT_EQ(fuben().lastBuZhen, (std::vector<int32_t>{12, 0, 5, 0, 0, 9}));
    raised = 0;
    session().ClearRequests();
    fuben().SendGuaJi(Wave(57));
    ASSERT_EQ(Sent(5, 7).size(), 1u);
    EXPECT_EQ(Sent(5, 7)[0]["levelId"], 57);
    EXPECT_EQ(Sent(5, 7)[0]["danci"], Wave(57).danci);
    ASSERT_EQ(pool().battleModels.size(), 1u);
    EXPECT_EQ(pool().battleModels.front(), fuben().lastBattleModel);
    EXPECT_EQ(raised, 1);
    pool().battleModels.clear();

    PushLineUp({12, 5, 0, 0, 0, 9}); // a hero moved
    session().ClearRequests();
    fuben().SendGuaJi(Wave(57));
    EXPECT_EQ(Sent(5, 1).size(), 1u);
    EXPECT_TRUE(pool().battleModels.empty());

    PushLineUp({12, 0, 5, 0, 0, 9});
    PushFuben(58); // the level went up
    session().ClearRequests();
    fuben().SendGuaJi(Wave(58));
    EXPECT_EQ(Sent(5, 1).size(), 1u);
    EXPECT_TRUE(Sent(5, 7).empty());
    EventCenter::instance->RemoveListener(Opcodes::RESPONSE_BATTLE_RESULT, CallBackFunctionWithObject::Keyed(this, 1, {}));
}

TEST_F(FubenModelTest, ABossRecordNeverEntersTheCache) {
    PushFuben(57);
    IdleFight(2);
    EXPECT_FALSE(fuben().lastBattleModel);
    IdleFight(1);
    auto idle = fuben().lastBattleModel;
    IdleFight(2);
    EXPECT_EQ(fuben().lastBattleModel, idle);
    // A record another reader looks at through the queue refreshes the cache too.
    Push(Record(1, 1));
    pool().GetBattleModel(false);
    EXPECT_NE(fuben().lastBattleModel, idle);
    EXPECT_TRUE(fuben().lastBattleModel);
}

} // namespace
