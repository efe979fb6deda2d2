/*
 * Checks what happens between the rocket and the objects of a run: strikes, shields, pickups, the
 * magnet, formations, warnings and the return of copies to their pools. Objects are created
 * through the battle panel, placed by hand, and then stepped or struck by calling their methods
 * directly, so a test controls the exact position and the zone that is hit. Many tests stop the
 * scroll first, which leaves the object's own movement as the single cause of a change. The pool
 * counts at the end of a test show whether a taken object was handed back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RunFixture.h"
#include "core/GameEventTypeDefine.h"
#include "minigame/panels/FeiJiMainPanel.h"
#include "minigame/run/FeiJiBattleMap.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiEnemy.h"
#include "minigame/run/FeiJiItem.h"
#include "minigame/run/FeiJiRocket.h"
#include "minigame/run/ObjectPool.h"
#include "minigame/run/TriggerDetection.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "startup/config/StaticFeiJiItemSetPool.h"
#include "startup/config/TableCells.h"

using E = GameEventTypeDefine;

namespace {
void Place(plat::Component* c, float x, float y) { c->gameObject()->SetLocalPosition({x, y, 0}); }
} // namespace

class RunHitTest : public RunTest {
protected:
    RunHitTest() {
        // Flying off starts a boost, and a boosting rocket is protected. The protection is cleared
        // afterwards, or the strikes in these tests would cost nothing.
        FlyOff();
        Unprotected();
    }
    void Unprotected() {
        run->ResetSpeedEx();
        run->wudiTime = 0;
        run->ifWuDi = false;
        run->fanghuzhaoTime = 0;
    }
    FeiJiEnemy* Spawn() {
        run->CreateEnemy(7, 0);
        if (Live<FeiJiEnemy>().empty()) {
            ADD_FAILURE() << "no obstacle: " << (log.Errors().empty() ? std::string("no error") : log.Errors().back());
            return nullptr;
        }
        return Live<FeiJiEnemy>().back();
    }
    TriggerDetection* Zone(int n) {
        return rocketOf().gameObject()->Find("zone" + std::to_string(n))->GetComponent<TriggerDetection>();
    }
    // Calls the zone's trigger handler with the obstacle's collider, so no overlap on the stage is
    // needed and the test chooses the zone.
    void Hit(FeiJiEnemy* e, int zone = 1) { Zone(zone)->OnTriggerEnter(*e->gameObject()->GetComponent<plat::BoxCollider>()); }
};

TEST_F(RunHitTest, ShieldsGoFirstThenFuelAndSpeed) {
    run->fanghuzhaoTime = 2;
    // Has to follow the shield count, because the pips are set from it here.
    rocketOf().FlyIntoScreen();  // two pips for the two shields
    run->flySpeed = 200;
    struct Case {
        float shieldsAfter;
        int crashCost;
        float speed;
    };
    // The first two hits use up one shield each and leave fuel and speed alone. The third finds
    // none left and costs 1000 fuel and the speed.
    for (const Case& c : {Case{1, 0, 200}, Case{0, 0, 200}, Case{0, 1000, 0}}) {
        Hit(Spawn());
        EXPECT_FLOAT_EQ(run->fanghuzhaoTime, c.shieldsAfter);
        EXPECT_EQ(run->crashCost, c.crashCost);
        EXPECT_FLOAT_EQ(run->flySpeed, c.speed);  // 200 - 300 stops at 0
    }
    int shown = 0;
    for (const auto& pip : rocketOf().FHZs) shown += pip->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 0);
}

TEST_F(RunHitTest, AProtectedRocketBurstsObstaclesIntoTheirGoldOnce) {
    const std::vector<std::function<void()>> protections = {
        [this] { run->AddSpeedEx(100, 100, 5); },
        [this] { run->wudiTime = 3; },
        [this] { run->ifWuDi = true; }};
    for (size_t i = 0; i < protections.size(); ++i) {
        // Clears the protection of the previous pass, so each of the three is shown to be enough
        // by itself.
        Unprotected();
        run->fanghuzhaoTime = 2;
        protections[i]();
        const double gold = run->eatGold;
        const int shownGold = FeiJiMainPanel::instance->gold;
        Hit(Spawn());
        // The shields stay at 2: a boost or invincibility comes before them, so they are not used
        // up.
        EXPECT_FLOAT_EQ(run->fanghuzhaoTime, 2) << i;
        EXPECT_EQ(run->crashCost, 0) << i;
        AdvanceTime(0.96);
        // The gold is credited when a coin lands, not at the burst, so at 0.96 s the total has not
        // moved.
        EXPECT_DOUBLE_EQ(run->eatGold, gold) << i;
        AdvanceTime(0.2);  // the first of three coins lands after 1 s
        EXPECT_DOUBLE_EQ(run->eatGold, gold + 5) << i;
        EXPECT_EQ(FeiJiMainPanel::instance->gold, shownGold + 5) << i;
        // The other coins land in this time and must add nothing, as the first brought the
        // obstacle's whole 5.
        AdvanceTime(0.2);
        EXPECT_DOUBLE_EQ(run->eatGold, gold + 5) << i;
    }
}

TEST_F(RunHitTest, TwoZonesInOneStepStrikeOnce) {
    FeiJiEnemy* e = Spawn();
    Hit(e, 1);
    Hit(e, 2);
    // A second strike would make this 2000. The zone that struck first also decides the direction
    // of flight, so the index stays 1.
    EXPECT_EQ(run->crashCost, 1000);
    EXPECT_EQ(e->index, 1);
}

TEST_F(RunHitTest, AStruckObstacleFliesOffByItsZoneUntilItsBound) {
    // Without scroll, the movement measured below comes from the strike alone.
    run->rocketFlySpeed = 0;
    FeiJiEnemy* right = Spawn();
    Place(right, 0, 0);
    right->Damage(2);
    right->FrameDie();
    EXPECT_NEAR(right->gameObject()->localPosition().x, 40, 1e-3);
    EXPECT_NEAR(right->gameObject()->localPosition().y, 20, 1e-3);
    // One more step of 40 takes it from 1999 to 2039, past the bound.
    Place(right, 1999, 0);
    right->FrameDie();
    EXPECT_EQ(Live<FeiJiEnemy>().size(), 0u);  // past 2000: handed back

    FeiJiEnemy* up = Spawn();
    Place(up, 0, 3000);
    // This zone throws the obstacle straight up, so x stays 0 and the upper bound is the one that
    // ends the flight. The first step does not yet pass it.
    up->Damage(7);
    up->FrameDie();
    EXPECT_FLOAT_EQ(up->gameObject()->localPosition().x, 0);
    EXPECT_EQ(Live<FeiJiEnemy>().size(), 1u);
    up->FrameDie();
    EXPECT_EQ(Live<FeiJiEnemy>().size(), 0u);  // past 3040
    EXPECT_EQ(Parked(FeiJiBattlePanel::kEnemyPath), 1);  // the second took the first's parked copy
}

TEST_F(RunHitTest, AnObstacleBornInAConversionWindowIsAPickupOfTheWindowsRow) {
    // The window reaches to distance 5000, ahead of the rocket, and its first parameter names the
    // pickup row that replaces the obstacle.
    run->changeItemDis = 5000;
    run->changeItemVo.param1 = 1;
    run->CreateEnemy(7, 30);
    EXPECT_TRUE(Live<FeiJiEnemy>().empty());
    ASSERT_EQ(Live<FeiJiItem>().size(), 1u);
    FeiJiItem* item = Live<FeiJiItem>()[0];
    EXPECT_EQ(item->staticVo.id, 1);
    EXPECT_EQ(item->end, -640);
    EXPECT_FLOAT_EQ(item->gameObject()->localPosition().x, 30);
    // The obstacle's copy has already been taken when the conversion is decided, so it has to go
    // back to the pool.
    EXPECT_EQ(Parked(FeiJiBattlePanel::kEnemyPath), 1);
}

class RunPickupTest : public RunHitTest {
protected:
    FeiJiItem* Drop(int id, float x, float y) {
        run->CreateItem(id, int(x));
        FeiJiItem* item = Live<FeiJiItem>().back();
        // Placed afterwards because creation sets its own height, and a formation or the stage
        // edge can shift x.
        Place(item, x, y);
        return item;
    }
    float RocketX() const { return rocketOf().gameObject()->localPosition().x; }
    size_t Items() { return Live<FeiJiItem>().size(); }
};

TEST_F(RunPickupTest, CollectionNeedsTheLowerScreenAndTheReachOfTheBoost) {
    run->rocketFlySpeed = 0;
    // The item sits exactly on the rocket's x, so height is the one thing that can keep it from
    // being collected.
    Drop(1, RocketX(), -50)->OnFrame();
    EXPECT_EQ(Items(), 1u);  // above -60 never collected

    FeiJiItem* side = Drop(1, 0, RocketY());
    // A quarter of the icon's width is added to the reach, so the offset includes it and leaves
    // exactly 79 to compare.
    const float w = float(side->icon->width() / 4);
    Place(side, RocketX() + 79 + w, RocketY());
    side->OnFrame();
    EXPECT_EQ(Items(), 2u);  // 79 is beyond the plain reach of 50
    run->AddSpeedEx(0, 100, 1);
    side->OnFrame();
    EXPECT_EQ(Items(), 1u);  // and within the boost's 80
}

TEST_F(RunPickupTest, FuelFillsOnlyTheRoomLeft) {
    // With no upgrade the tank holds 1000. At 900 there is room for 100, so the pickup's 300 is
    // cut to that.
    run->levelUpRanYou = 0;
    run->initFuel = 1000;
    run->nowFuel = 900;
    run->getFuel = 0;
    Drop(2, 0, 0)->GetItem();
    EXPECT_FLOAT_EQ(run->getFuel, 100);  // 30 % would be 300
    EXPECT_EQ(run->fuelTime, 1);
    EXPECT_EQ(Items(), 0u);
}

TEST_F(RunPickupTest, ACoinCreditsItsRowWithSkinAndBoxBonusesWhenItLands) {
    run->nowPiFuBuffType = {FeiJiAttributeVo("2|1|20", 0)};
    run->boxGold = 50;
    Drop(1, 0, 0)->GetItem();
    // Taking the coin changes nothing yet; the row's gold and both bonuses are added together
    // about a second later.
    EXPECT_DOUBLE_EQ(run->eatGold, 0);
    AdvanceTime(1.05);
    EXPECT_DOUBLE_EQ(run->eatGold, 17);  // 10 + 20 % of 10 + 50 / 100 x 10
}

TEST_F(RunPickupTest, AMagnetPullsSidewaysAndUpButHoldsStillWithinTen) {
    run->rocketFlySpeed = 0;
    // The reach lies well above both offsets, so distance does not exclude either item and the
    // difference in x alone is tested.
    run->magnetDis = 1000;
    FeiJiItem* far = Drop(1, RocketX() + 300, RocketY() + 500);
    FeiJiItem* above = Drop(1, RocketX() + 5, RocketY() + 500);
    run->OpenMagnet(*tables.staticFeiJiItemPool->GetStaticDataVo(5));
    far->OnFrame();
    above->OnFrame();
    EXPECT_NEAR(far->gameObject()->localPosition().x, RocketX() + 300 - 24, 1e-3);  // 1200 per second
    EXPECT_NEAR(far->gameObject()->localPosition().y, RocketY() + 500 - 28, 1e-3);  // 1400 per second
    // At 5 units the item is close enough sideways. Pulling it a full step of 24 would throw it
    // past the rocket and make it swing from side to side.
    EXPECT_FLOAT_EQ(above->gameObject()->localPosition().x, RocketX() + 5);
}

TEST_F(RunPickupTest, AFormationKeepsItsWidthOnTheStage) {
    run->CreateItem(4, 250);
    ASSERT_EQ(Items(), 3u);
    std::vector<float> xs;
    for (FeiJiItem* item : Live<FeiJiItem>()) xs.push_back(item->gameObject()->localPosition().x);
    // Sorted because the order of the live objects does not matter here. The right end would stand
    // at 450; shifting the whole group by 90 brings it to 360 and keeps the gaps of 100.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{160, 260, 360}));  // width 200 at 250 moved to 160
}

TEST_F(RunPickupTest, AFormationThatContainsItselfIsNotExpanded) {
    // The formation lists its own id 4 and a coin. Expanding the first entry again would recurse
    // without end, so each entry gives a single item and the problem is logged.
    const std::vector<std::string_view> cells{"1", "4|0|0#1|50|0"};
    tables.staticFeiJiItemSetPool->datapool = {StaticFeiJiItemSetVo(TableCells(cells))};
    run->CreateItem(4, 0);
    EXPECT_EQ(Items(), 2u);
    EXPECT_TRUE(log.Contains("contains itself"));
}

TEST_F(RunPickupTest, WarningsGoAtSixHundredFortyAndAtTheEnd) {
    run->rocketFlySpeed = 0;
    FeiJiItem* fuel = Drop(2, 100, 2000);
    Drop(2, -100, 2000);
    Tick();
    // Nothing parked means that both warnings are still in use, one for each fuel item high above
    // the screen.
    EXPECT_EQ(Parked(FeiJiBattlePanel::kWarningPath), 0);
    // At 640 the item comes into view, so its own warning goes back while the other stays up.
    Place(fuel, 100, 640);
    Tick();
    EXPECT_EQ(Parked(FeiJiBattlePanel::kWarningPath), 1);
    game().evt->CallEvent(E::FeiJiBattleGameOver, EventParam());
    // The second item never came into view, so the end of the run has to return its warning.
    EXPECT_EQ(Parked(FeiJiBattlePanel::kWarningPath), 2);
    Drop(1, 0, 2000);  // coins have none
    EXPECT_EQ(Parked(FeiJiBattlePanel::kWarningPath), 2);
}

TEST_F(RunPickupTest, AfterTheRunEveryTakenObjectIsBack) {
    // The run takes two obstacles, a formation of three items and two scene items, which are the
    // counts expected back in the pools below.
    run->CreateEnemy(7, 0);
    run->CreateEnemy(7, 50);
    run->CreateItem(4, 0);
    run->CreateSceneItem(3, 0);
    run->CreateSceneItem(200, 0);
    Tick(3);
    run->GameOver();
    EXPECT_EQ(run->RoleCount(), 0u);
    EXPECT_EQ(run->map->groupSceneContainer->childCount(), 0u);
    EXPECT_EQ(Parked(FeiJiBattlePanel::kEnemyPath), 2);
    EXPECT_EQ(Parked(FeiJiBattlePanel::kItemPath), 3);
    EXPECT_EQ(Parked(FeiJiBattlePanel::kSceneItemPath), 2);
    // An obstacle's animation comes from a pool of its own, so returning the obstacle has to
    // return the animation too. Otherwise it would stay attached to the parked copy and each run
    // would take new ones.
    ObjectVo& anims = *ObjectPool::instance->dicArray.at("AnimPool|FeiJi/Anim/SceneItemAnim/anim_yunshi");
    EXPECT_EQ(anims.index, 2);
    EXPECT_EQ(anims.list.size(), 2u);  // both obstacles' animations parked again
}
