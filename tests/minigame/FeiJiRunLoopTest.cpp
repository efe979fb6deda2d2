/*
 * Drives the run step by step and checks its rules: take-off and boosts, fuel and speed, the end
 * of the run, pausing, and spawning along a distance band. One Tick advances the flight by 0.02 s,
 * which the expected numbers depend on. The tests write fields of the running battle directly to
 * reach a state quickly, then tick and read the result. GameOver closes the cycle by sending the
 * gold and resetting the run, so another can start from the pad.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "RunFixture.h"
#include "core/GameEventTypeDefine.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiEnemy.h"
#include "minigame/run/FeiJiRocket.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"

using E = GameEventTypeDefine;

TEST_F(RunTest, TheClimbTakesOffIntoTheBurstAndOneStartBoost) {
    pool().feiJiroleVo.boxList = {1000};
    Record(E::FeiJiJiaSuBig);
    TouchDown();
    int steps = 0;
    // The limit of 100 steps makes a rocket that does not climb fail the test instead of hanging
    // it. At 1.2 units a step, 51 units take 42.5 steps, hence 43.
    while (RocketY() < FeiJiBattlePanel::kTakeOffY && steps < 100) {
        Tick();
        ++steps;
    }
    EXPECT_EQ(steps, 43);  // 51 units at 60 per second
    EXPECT_FLOAT_EQ(run->flyCost, 200);  // only the last step ended at the line
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiGuidePanel));

    Tick();  // the first step at the line
    EXPECT_TRUE(run->ifFly);
    EXPECT_EQ(run->nowAddSpeed, 3000);
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiGuidePanel));
    EXPECT_FLOAT_EQ(run->levelUpRanYou, (pool().GetAttribute(1, true, true) + 3) * 2000);

    // Twelve steps are 0.24 s, enough for the take-off burst to have given way to the start boost
    // while most of the boost's time is left.
    Tick(12);
    EXPECT_EQ(run->nowAddSpeed, 51);  // 50 x (2 + 100) / 100 by the box
    EXPECT_EQ(run->addSpeedEx, 1000);
    EXPECT_EQ(run->maxSpeedEx, 1010);  // (1 / 100 + 1) x 1000
    EXPECT_GT(run->addSpeedExTime, 1.5f);
    EXPECT_EQ(raised, (std::vector<std::string>{std::to_string(E::FeiJiJiaSuBig) + ":other"}));
    const float boosting = run->flyCost;
    Tick(20);
    EXPECT_FLOAT_EQ(run->flyCost, boosting);  // no burn while boosting

    Tick(80);  // the guide finishes 2 s after take-off; the boost is over
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiGuidePanel));
    EXPECT_FALSE(run->ifaddSpeedBig);
    // The second event marks the end of the boost; the first was raised at its start.
    EXPECT_EQ(raised.size(), 2u);
    const float before = run->flyCost;
    Tick();
    EXPECT_NEAR(run->flyCost - before, 200, 0.01);  // 10000 per second of flight
    EXPECT_EQ(run->maxSpeedEx, 1010);
}

TEST_F(RunTest, TheRunEndsOnlyAtNoFuelAndNoSpeedAndReportsASecondLater) {
    FlyOff();
    // A huge cost empties the tank at once, and resetting the boost lets the speed fall. Both are
    // needed, since a boost burns no fuel.
    run->flyCost = 1e9f;
    run->ResetSpeedEx();
    Tick();  // the speed step reads the fuel of the step before
    run->flySpeed = 6;
    Tick();
    EXPECT_FLOAT_EQ(run->nowFuel, 0);
    EXPECT_NEAR(run->flySpeed, 3, 1e-4);  // 150 per second without fuel
    EXPECT_FALSE(run->gameEnd);
    // This outweighs the cost set above by 5000, so there is fuel again in the step where the
    // speed reaches 0. No fuel or no speed alone does not end the run.
    run->getFuel = 1e9f + 5000;  // a fuel pickup as the speed reaches 0 keeps the run going
    Tick();
    EXPECT_FLOAT_EQ(run->flySpeed, 0);
    EXPECT_FALSE(run->gameEnd);
    Tick();
    EXPECT_GT(run->flySpeed, 0);
    run->getFuel = 0;
    Tick();
    // One step without fuel takes off 150 x 0.02 = 3, so the speed lands exactly on 0 with the
    // tank empty.
    run->flySpeed = 3;
    Tick();
    EXPECT_TRUE(run->gameEnd);
    EXPECT_TRUE(rocketOf().ifCrash);
    EXPECT_FLOAT_EQ(run->rocketFlySpeed, 0);
    run->fuelTime = 2;
    run->addSpeedTime = 1;
    // Taken at the crash, because the report has to carry the distance reached at that moment.
    const int metres = int(run->distance);
    // 48 steps are 0.96 s, just short of the report; two more make the full second. The report
    // joins metres, fuel pickups and boosts with bars.
    Tick(48);
    EXPECT_TRUE(results.empty());
    Tick(2);
    EXPECT_EQ(results, (std::vector<std::string>{std::to_string(metres) + "|2|1"}));
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiBattleResultPanel));
}

TEST_F(RunTest, GameOverSendsTheGoldEvenZeroAndStartsAFreshRun) {
    session().ClearRequests();
    // Ending without a run still sends a request, with gold 0, so two requests are expected in
    // all.
    run->GameOver();  // the main panel's close without any run
    FlyOff();
    run->eatGold = 12.7;
    run->distance = 300;
    run->fuelTime = 3;
    run->magnetDis = 900;
    // The event must lead to the same ending as a direct call. The gold goes out cut from 12.7 to
    // 12.
    game().evt->CallEvent(E::FeiJiBattleGameOver, EventParam());
    const std::vector<nlohmann::json> sent = Sent(2012);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["gold"], 0);
    EXPECT_EQ(sent[1]["gold"], 12);
    EXPECT_FALSE(run->gameStart);
    EXPECT_FLOAT_EQ(run->distance, 0);
    EXPECT_EQ(run->fuelTime, 0);
    EXPECT_DOUBLE_EQ(run->eatGold, 0);
    // The magnet's reach survives the reset while the run's own counters go back to zero.
    EXPECT_FLOAT_EQ(run->magnetDis, 900);
    EXPECT_TRUE(run->ifGuide1);
    EXPECT_FLOAT_EQ(RocketY(), FeiJiBattlePanel::kPadY);
}

TEST_F(RunTest, ReleasingSlowsTheClimbTwentyfoldAndOpensThePauseUnlessTheGuideIsUp) {
    TouchDown();
    Tick();
    TouchUp();
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiPausePanel));
    const float y = RocketY();
    Tick();
    // A held step climbs 1.2. Dividing both scroll and time by 20 divides it by 400, to 0.003.
    EXPECT_NEAR(RocketY() - y, 1.2f / 400, 1e-4);  // scroll and time both divided by 20
    TouchDown();
    Tick();
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiPausePanel));
    // With the guide open, releasing still pauses the run but must not put the pause panel over
    // the guide.
    ui->Create(PANEL_ID::FeiJiGuidePanel);
    Tick();
    TouchUp();
    EXPECT_TRUE(run->gamePause);
    EXPECT_FALSE(IsOpen(PANEL_ID::FeiJiPausePanel));
}

TEST_F(RunTest, ABandSpawnsOnePerThirdOnePerStepAndItsTipOpensAtItsEnd) {
    // The band runs from 0 to 1000 and spawns obstacle 7 three times, with a tip at its end. Each
    // spawn falls in its own third, such as 666 to 996 for the last, so they cannot all bunch
    // together.
    Levels({"0,1000,7|3,,TRUE"});
    run->Init();
    ASSERT_EQ(run->enemys.size(), 3u);
    for (int j = 0; j < 3; ++j) {
        EXPECT_GE(run->enemys[size_t(j)].y, 333.f * float(j)) << j;
        EXPECT_LT(run->enemys[size_t(j)].y, 333.f * float(j) + 330) << j;
        EXPECT_EQ(run->enemys[size_t(j)].id, 7);
    }
    FlyOff();
    // Spawns are handed out one per step even when several are overdue, so a jump in distance does
    // not fill the screen at once.
    run->distance = 999;  // every spawn passed at once: one a step
    Tick();
    EXPECT_EQ(Live<FeiJiEnemy>().size(), 1u);
    Tick();
    EXPECT_EQ(Live<FeiJiEnemy>().size(), 2u);
    run->distance = 1000.5f;
    Tick();
    EXPECT_EQ(tips, std::vector<int>{1000});
    EXPECT_TRUE(IsOpen(PANEL_ID::FeiJiDistanceTipPanel));
    EXPECT_EQ(run->nowGameLevel.endDis, -1);  // past the last band
    EXPECT_TRUE(run->enemys.empty());
    Tick(5);
    // Further steps past the end must not open the tip a second time.
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(RunTest, ASpawnWithoutARowSpawnsNothingAndTakesNothing) {
    run->CreateEnemy(99, 0);
    run->CreateItem(99, 0);
    run->CreateSceneItem(99, 0);
    EXPECT_EQ(run->RoleCount(), 0u);
    // The missing row has to be noticed before a copy is taken from the pool; otherwise a copy
    // would be parked here or left among the live objects.
    EXPECT_EQ(Parked(FeiJiBattlePanel::kEnemyPath), 0);
    EXPECT_TRUE(log.Contains("no obstacle row 99"));
}

TEST_F(RunTest, ABoostDuringABoostKeepsItsSpeedAndAccelerationAndTakesTheNewTime) {
    run->AddSpeedEx(1000, 500, 2);
    // The weaker values 50 and 300 are dropped while the first boost runs, but its time becomes 3.
    run->AddSpeedEx(50, 300, 3);
    EXPECT_EQ(run->addSpeedEx, 1000);
    EXPECT_EQ(run->maxSpeedEx, 500);
    EXPECT_FLOAT_EQ(run->addSpeedExTime, 3);
    // A boost without extra top speed lifts nothing (and divides by nothing).
    FlyOff();
    run->AddSpeedEx(0, 0, 1);
    run->maxSpeedEx = 0;
    run->flySpeed = 900;
    Tick();
    // A zero divided by zero would turn the position or scale into NaN, and that would spread
    // through later steps without any error.
    EXPECT_FALSE(std::isnan(RocketY()));
    EXPECT_FALSE(std::isnan(rocketOf().gameObject()->localScale().x));
}

TEST_F(RunTest, OneSeedAndOneInputGiveTheSameRun) {
    Levels({"0,400,7|4,1|3#2|2#3|1,FALSE"});
    auto play = [this] {
        // The seed has to be set before Init, since Init already draws the spawn positions of the
        // first band.
        plat::Random::Shared().Seed(42);
        session().ClearRequests();
        run->Init();
        FlyOff();
        std::string trace;
        for (int i = 0; i < 600; ++i) {
            // The pointer moves every 50 steps, to x 300, 350 and 400 in turn, so steering is part
            // of the replayed input.
            if (i % 50 == 0) runtime().input().PointerMove({360.f + float(i % 150) - 60, 640});
            run->OnTouchMove({});
            Tick();
            if (i % 100 == 0) trace += std::to_string(run->RoleCount()) + ",";
        }
        // Distance, gold, fuel and the rocket's x are compared as text, so a small drift in any of
        // them shows.
        trace += std::to_string(run->distance) + "|" + std::to_string(run->eatGold) + "|" + std::to_string(run->nowFuel) + "|" +
                 std::to_string(rocketOf().gameObject()->localPosition().x);
        // Ends the run so that its gold is sent and the second play starts from a reset state.
        run->GameOver();
        return std::make_pair(trace, Sent(2012));
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first.first, second.first);
    ASSERT_EQ(first.second.size(), 1u);
    ASSERT_EQ(second.second.size(), 1u);
    EXPECT_EQ(first.second[0]["gold"], second.second[0]["gold"]);
}
