#include "CampaignFixture.h"

#include "battle/record/BattleModel.h"
#include "battle/replay/BattlePanel.h"
#include "campaign/level/BossBtnState.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelHooks.h"
#include "campaign/level/GameLevelMap.h"
#include "campaign/level/GameLevelPanel.h"
#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "equip/forge/ForgeHooks.h"
#include "equip/info/EquipPanelUi.h"
#include "platform/widgets/UILabel.h"

using nlohmann::json;

namespace {

class GameLevelPanelTest : public CampaignFixture {
protected:
    void Open(int level, int attackTime = 0) {
        PushFuben(level, attackTime);
        screen = OpenScreen();
        ASSERT_TRUE(screen);
        session().ClearRequests();
    }
    // Answers every boss request with a won boss record and walks on, until the map sends a
    // request that is not a boss fight; returns the boss requests sent.
    int RunChallenge() {
        for (int guard = 0; guard < 40; ++guard) {
            const size_t before = Sent(5).size();
            if (before > 0) {
                const json last = Sent(5).back();
                if (last["operate"] != 2) break;
                session().ClearRequests();
                bossRequests += 1;
                Push(Record(1, 2));
                Frame();
            }
            WalkToArrival();
        }
        return bossRequests;
    }
    GameLevelPanel* screen = nullptr;
    int bossRequests = 0;
};

TEST_F(GameLevelPanelTest, ChallengeLengthFollowsTheIdleLevelOrTheRebirthRow) {
    struct Case {
        int level, rebirth, fights;
    } cases[] = {{1000, 0, 10}, {1001, 0, 20}, {2000, 0, 20}, {2001, 0, 30}, {57, 1, 3}};
    Open(57);
    for (const Case& c : cases) {
        GameLevelHooks::hooks.zhuanshen = [r = c.rebirth] { return r; };
        AddLevel(std::to_string(c.level) + ",1,4,0,10003|9,0|0,0|0,0|0,0|0,0|0,map02,荒原-1-9,d,1|0|1,1|0|1#14|0|1,x,null,x,0");
        PushFuben(c.level);
        EXPECT_EQ(screen->maxAttackTime, c.fights) << c.level;
    }
}

// 295 fights used today leave five: the tip names five, and exactly five boss fights are sent,
// the first at once and the others at the following arrivals.
TEST_F(GameLevelPanelTest, AChallengeNearTheDailyLimitFightsWhatIsLeft) {
    Open(57, 295);
    screen->LianXuTiaoZhan();
    EXPECT_EQ(LastTip(), "开始连续挑战，一共5次");
    EXPECT_EQ(pool().lianXuTiaoZhanTime, 5);
    EXPECT_EQ(RunChallenge(), 5);
    EXPECT_FALSE(Sent(5, 1).empty() && Sent(5, 7).empty());
}

TEST_F(GameLevelPanelTest, AtTheLimitOneFightIsSentAndBeyondItNone) {
    Open(57, 300);
    screen->LianXuTiaoZhan();
    EXPECT_EQ(LastTip(), "开始连续挑战，一共0次");
    EXPECT_EQ(pool().lianXuTiaoZhanTime, 0);
    EXPECT_EQ(RunChallenge(), 1);

    PushFuben(57, 301);
    ui->tips.clear();
    session().ClearRequests();
    screen->LianXuTiaoZhan();
    EXPECT_EQ(ui->tips, (std::vector<std::string>{"小肝怡情，大肝伤身，今日相同关卡挑战次数已用完", "次日0点重置300次相同关卡挑战次数。"}));
    screen->AttackClick();
    EXPECT_TRUE(Sent(5).empty());
}

TEST_F(GameLevelPanelTest, CancelEndsTheChallenge) {
    Open(57);
    screen->LianXuTiaoZhan();
    screen->LianXuTiaoZhanCancel();
    EXPECT_EQ(LastTip(), "结束连续挑战");
    EXPECT_EQ(pool().lianXuTiaoZhanTime, 0);
    // Below level 22 the challenge is locked.
    PushFuben(21);
    session().ClearRequests();
    screen->LianXuTiaoZhan();
    EXPECT_EQ(LastTip(), "通关1-21解锁连续挑战十次");
    EXPECT_TRUE(Sent(5).empty());
}

// Type 1 replays in the screen, type 2 on the full-screen panel; a type-20 record waits for its
// own screen and does not hold up a later campaign record.
TEST_F(GameLevelPanelTest, RecordsAreTakenByTypeAndOthersKeepTheirPlace) {
    Open(57);
    std::vector<std::string> steps;
    BattlePanel::onStep = [&](const std::string& s) { steps.push_back(s); };
    Push(Record(20, 1));
    Push(Record(1, 1));
    Frame();
    ASSERT_EQ(pool().battleModels.size(), 1u);
    EXPECT_EQ(pool().battleModels.front()->battleType, 20);
    EXPECT_NE(std::find(steps.begin(), steps.end(), "GameLevelMap_Start"), steps.end());
    EXPECT_FALSE(IsOpen(PANEL_ID::BattlePanel2));
    EXPECT_TRUE(Map()->mv);

    Push(Record(2, 1));
    Frame();
    EXPECT_TRUE(IsOpen(PANEL_ID::BattlePanel2));
    EXPECT_EQ(pool().battleModels.size(), 1u);
    BattlePanel::onStep = {};
}

// The repeat of the last idle fight replays the same record again (its end mark from the first
// replay does not stop the second), and the walk goes on after it.
TEST_F(GameLevelPanelTest, TheIdleLoopRepeatsTheCachedFightAndKeepsWalking) {
    Open(57);
    ASSERT_TRUE(WalkToArrival());
    ASSERT_EQ(Sent(5, 1).size(), 1u);
    Push(Record(1, 1));
    Frame();
    ASSERT_TRUE(Map()->mv);
    // With no record to wait for, a repeat replays within the frame of its arrival.
    session().ClearRequests();
    for (int i = 0; i < 20 * 60 && Sent(5, 7).size() < 2; ++i) Frame();
    EXPECT_EQ(Sent(5, 7).size(), 2u);
    EXPECT_TRUE(Sent(5, 1).empty());
    EXPECT_TRUE(pool().battleModels.empty());
    EXPECT_TRUE(Map()->mv);
}

TEST_F(GameLevelPanelTest, ARefusedFightStartsTheWalkAgain) {
    Open(57);
    ASSERT_TRUE(WalkToArrival());
    screen->inBossOrFuBenBattle = true;
    Push({{"pd", Opcodes::RESPONSE_SUCCESS_PACKAGE}, {"a", 2}, {"b", 0}, {"c", ""}, {"d", 5}});
    EXPECT_TRUE(Map()->mv);
    EXPECT_FALSE(screen->inBossOrFuBenBattle);
    EXPECT_EQ(Map()->group2->localPosition().x, GameLevelMap::kGroup2StartX);
}

// Past int32 the income holds at its ends: a percent of 1e30 once converted out of range and a
// flat bonus at the end wrapped.
TEST(GameLevelIncome, HoldsAtTheEndsOfThirtyTwoBits) {
    EXPECT_EQ(GameLevelPanel::IncomeGold(0, 1e30f, 1000), INT32_MAX);
    EXPECT_EQ(GameLevelPanel::IncomeGold(0, -1e30f, 1000), INT32_MIN);
    EXPECT_EQ(GameLevelPanel::IncomeGold(INT32_MAX, 0.0f, 1000), INT32_MAX);
    EXPECT_EQ(GameLevelPanel::IncomeExp(INT32_MIN, 0, -1), INT32_MIN);
    EXPECT_EQ(GameLevelPanel::IncomeExp(5, 20, 900), 1085);
}

TEST_F(GameLevelPanelTest, IncomeLabelsAddTalentsInSinglePrecision) {
    // 1.001 x 1000 is 1000.99... in double precision and 1001 in single.
    EXPECT_EQ(GameLevelPanel::IncomeGold(0, 0.1f, 1000), 1001);
    EXPECT_EQ(GameLevelPanel::IncomeExp(5, 20, 900), 1085);
    GameLevelHooks::hooks.guajijinbi = [] { return 100; };
    GameLevelHooks::hooks.guajijinbiPercent = [] { return 10.0f; };
    GameLevelHooks::hooks.laoQuAddExp = [] { return 1; };
    Open(57);
    EXPECT_EQ(screen->txtGold->text(), "6370/h");
    EXPECT_EQ(screen->txtExp->text(), "990/h");
}

TEST_F(GameLevelPanelTest, ButtonsByTheirNamesAndTheBossButtonState) {
    AddLevel("20,1,4,0,10003|9,0|0,0|0,0|0,0|0,0|0,map02,荒原-1-20,d,1|0|1,1|0|1#14|0|1,x,null,x,0");
    Open(20);
    ASSERT_TRUE(driver.Click("UIRoot/Center/GameLevelPanel/hud/btnQuickBattle"));
    EXPECT_EQ(LastTip(), "通关1-20解锁");
    ASSERT_TRUE(driver.Click("UIRoot/Center/GameLevelPanel/hud/notchfield/btnTip"));
    EXPECT_EQ(LastTip(), "在线时为此收益的1.1倍");
    // A single attack sends the boss request, holds the new-hero pop-ups until its record, and
    // turns the button towards the challenge.
    bool held = false;
    GameLevelHooks::hooks.holdNewHeroPopups = [&held] { held = true; };
    ASSERT_TRUE(driver.Click("UIRoot/Center/GameLevelPanel/hud/btnAttack"));
    GameLevelHooks::hooks.holdNewHeroPopups = nullptr;
    EXPECT_TRUE(held);
    ASSERT_EQ(Sent(5, 2).size(), 1u);
    EXPECT_EQ(Sent(5, 2)[0]["levelId"], 20);
    EXPECT_EQ(Sent(5, 2)[0]["danci"], 4);
    EXPECT_TRUE(screen->inBossOrFuBenBattle);
    Advance(2);
    EXPECT_EQ(screen->bossBtnState->NowState, 2);
}

// The equipment screens read the campaign's reward pieces from the campaign screen, which
// fills them as it starts.
TEST_F(GameLevelPanelTest, TheEquipmentScreensReadTheRewardPiecesTheCampaignScreenHolds) {
    Open(57);
    const std::vector<std::string> drops = ForgeHooks::RewardFuBenDrop();
    ASSERT_EQ(drops.size(), 8u);
    EXPECT_EQ(drops.front(), "6|10000010|1");
    EXPECT_EQ(drops.back(), "6|10000017|1");
    EXPECT_TRUE(EquipPanelUi::IsCampaignReward(10000017));

    const std::vector<std::string> kept = GameLevelPanel::rewardFuBenDrop;
    GameLevelPanel::rewardFuBenDrop = {"6|701|1"};
    EXPECT_EQ(ForgeHooks::RewardFuBenDrop(), std::vector<std::string>{"6|701|1"});
    EXPECT_TRUE(EquipPanelUi::IsCampaignReward(701));
    EXPECT_FALSE(EquipPanelUi::IsCampaignReward(10000010));
    GameLevelPanel::rewardFuBenDrop = kept;
}

} // namespace
