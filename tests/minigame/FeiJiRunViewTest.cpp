/*
 * Drives a live run frame by frame and checks what its views show: the map's steering, shake and
 * scrolling background, the rocket's shield pips and flame, the status view, the boost flash and
 * the effect pool. Tests change the run's own fields or call a view method directly, then let
 * frames pass with Tick or time with AdvanceTime, because much of the display is brought up to
 * date there. Depth and pool tests read the scene tree and the shared user counts instead of
 * labels.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "core/TimeLine.h"
#include "minigame/data/FeiJiDataPool.h"
#include "minigame/run/DragonEffectView.h"
#include "minigame/run/FeiJiBattleMap.h"
#include "minigame/run/FeiJiBattlePanel.h"
#include "minigame/run/FeiJiBattleStateView.h"
#include "minigame/run/FeiJiDragonEffect.h"
#include "minigame/run/FeiJiRocket.h"
#include "minigame/run/ObjectPool.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/Widget.h"

namespace {
float X(const plat::Component* c) { return c->gameObject()->localPosition().x; }
} // namespace

// The field runs from -360 to 360 and the rocket stops w inside each edge. The clamp stores the
// limited position, not the overshoot: after the move of -2000 ends at w - 360, a step of 30 gives
// w - 330 at once.
TEST_F(RunTest, SteeringStopsAQuarterSpriteFromTheEdges) {
    FeiJiBattleMap& map = *run->map.Get();
    const float w = float(rocketOf().Sprite()->width() / 4);
    map.UpdateX(1000);
    EXPECT_FLOAT_EQ(X(&rocketOf()), 360 - w);
    map.UpdateX(-2000);
    EXPECT_FLOAT_EQ(X(&rocketOf()), w - 360);
    map.UpdateX(30);
    EXPECT_FLOAT_EQ(X(&rocketOf()), w - 330);
    EXPECT_EQ(rocketOf().rotateDelta, 0);
}

// The offset for a frame is applied in that frame: -4 in the 1st, 2 in the 14th, 0 in the 15th.
// One frame later the index is back at 0, and from then on a new call starts a full shake again.
TEST_F(RunTest, AShakeRunsFifteenFramesEndsAtZeroAndIgnoresARepeat) {
    FeiJiBattleMap& map = *run->map.Get();
    map.ZhenPing();
    Tick();
    EXPECT_FLOAT_EQ(X(&map), -4);
    map.ZhenPing();
    Tick(13);
    EXPECT_FLOAT_EQ(X(&map), 2);  // the 14th offset: the repeat did not restart it
    Tick();
    EXPECT_FLOAT_EQ(X(&map), 0);
    Tick();
    EXPECT_EQ(map.zpIndex, 0);
    map.ZhenPing();
    Tick();
    EXPECT_FLOAT_EQ(X(&map), -4);
}

TEST_F(RunTest, TheBackgroundWrapsThroughMapThreeToTenAndBackToOne) {
    FeiJiBattleMap& map = *run->map.Get();
    // Inverts the scroll step: a frame of 0.02 s at a factor of 0.125 moves the pictures by speed
    // * 0.0025, so 512000 gives exactly 1280.
    run->rocketFlySpeed = 1280 / (0.02f * 0.125f);  // one picture a frame
    std::vector<std::string> loads;
    for (int i = 0; i < 11; ++i) {
        std::vector<std::string> before;
        for (const auto& m : map.maps) before.push_back(m->texture());
        Tick();
        // A picture that changed in this frame counts as a load. The substr drops the 17
        // characters of folder path, leaving names such as Map3. Eleven frames give ten loads,
        // since the pictures present at the start are not counted.
        for (size_t k = 0; k < map.maps.size(); ++k)
            if (map.maps[k]->texture() != before[k]) loads.push_back(map.maps[k]->texture().substr(17));
    }
    EXPECT_EQ(loads, (std::vector<std::string>{"Map3", "Map4", "Map5", "Map6", "Map7", "Map8", "Map9", "Map10", "Map1", "Map2"}));
    EXPECT_FALSE(map.imgDongLi->gameObject()->activeSelf());
}

TEST_F(RunTest, ShieldPipsFollowTheShieldsAndTheFlameComesBackWithFuel) {
    FlyOff();
    EXPECT_TRUE(rocketOf().FHZs.empty());  // no shields in this run
    run->fanghuzhaoTime = 2;
    // The pips are built while the rocket flies in, so the changed shield count needs a second
    // fly-in before there are two of them.
    rocketOf().FlyIntoScreen();
    ASSERT_EQ(rocketOf().FHZs.size(), 2u);
    run->fanghuzhaoTime = 1;
    rocketOf().Damage(1);
    EXPECT_TRUE(rocketOf().FHZs[0]->gameObject()->activeSelf());
    EXPECT_FALSE(rocketOf().FHZs[1]->gameObject()->activeSelf());

    run->ResetSpeedEx();
    // The cost is far above what a tank holds, so the fuel runs out within the two frames. The 2e9
    // picked up below outweighs it, which brings the normal flame back without a new run.
    run->flyCost = 1e9f;
    Tick(2);
    EXPECT_TRUE(rocketOf().nofuel);
    EXPECT_EQ(rocketOf().weiyanEft->eftView.eftName, "FeiJi/Effect/meiyoule");
    run->getFuel = 2e9f;
    Tick(2);
    EXPECT_FALSE(rocketOf().nofuel);
    EXPECT_EQ(rocketOf().weiyanEft->eftView.eftName, "FeiJi/Effect/huojianpenhuo");
}

TEST_F(RunTest, TheStatusViewShowsDistanceSpeedAndFuel) {
    // Fractions are cut off, not rounded (123.9 gives 123m), and kilometres begin at exactly
    // 100000, where 123456 gives 123km.
    for (auto [metres, text] : {std::pair{0.f, "0m"}, {123.9f, "123m"}, {99999.f, "99999m"}, {100000.f, "100km"}, {123456.f, "123km"}})
        EXPECT_EQ(FeiJiBattleStateView::DistanceText(metres), text) << metres;

    FeiJiBattleStateView& view = *run->battleStateView.Get();
    view.Init(5000, 1000, 640);  // no box beyond the best
    EXPECT_FLOAT_EQ(view.maxDistance, 40000);
    EXPECT_EQ(view.txtMax->text(), "40000m");
    // The needle sweeps 300 degrees, from 155 at rest to -145 at the top speed of 640 given to
    // Init. Twice that speed leaves the needle at its stop, while the label still prints the real
    // 1280.
    for (auto [speed, angle] : {std::pair{0.f, 155.f}, {640.f, -145.f}, {1280.f, -145.f}}) {
        view.UpdateSpeed(speed);
        EXPECT_FLOAT_EQ(view.imgSpeed->gameObject()->localEulerAngles().z, angle) << speed;
    }
    EXPECT_EQ(view.txtSpeed->text(), "1280m/s");

    view.Init(0, 1000, 640);
    EXPECT_FLOAT_EQ(view.SprTarget->localPosition().x, 0);
    EXPECT_EQ(view.sprBaoXiangLst.size(), 1u);  // the box at 1000, the bar's end
    Tick();
    int markers = 0;  // also those the run's first Init made before the view started are gone
    for (const auto& child : view.TopContainer->gameObject()->children()) markers += child->name() == "sprBaoXiang" ? 1 : 0;
    EXPECT_EQ(markers, 1);
    // A box listed in the role data no longer gets a marker, so the one at 1000 goes away. Flying
    // past the bar's end then makes the end label show the current distance, and the separate
    // distance label hides.
    pool().feiJiroleVo.boxList = {1000};
    view.UpdateBox();
    EXPECT_TRUE(view.sprBaoXiangLst.empty());
    view.UpdateDistance(1500);
    EXPECT_EQ(view.txtMax->text(), "1500m");
    EXPECT_FALSE(view.txtNowDis->gameObject()->activeSelf());

    // The limit is inclusive: 300 of 1000 still warns and 301 does not. Three frames let the
    // blink's alpha rise above 0 before it is read.
    view.UpdateFuel(300);  // 30 %: the warning blinks
    Tick(3);
    EXPECT_GT(view.iconwk->alpha(), 0);
    view.UpdateFuel(301);
    Tick();
    EXPECT_FLOAT_EQ(view.iconwk->alpha(), 0);
}

TEST_F(RunTest, TheBigBoostFlashFadesInOverTheSkyAndUnderTheFieldAndItsCounts) {
    FlyOff();
    // The loop is bounded so that a boost that does not come fails at the ASSERT instead of
    // hanging the test.
    for (int i = 0; i < 100 && !run->ifaddSpeedBig; ++i) Tick();
    ASSERT_TRUE(run->ifaddSpeedBig);
    Tick(30);  // past its 0.5 s fade
    plat::UITexture* flash = run->map->imgJiaSu.Get();
    ASSERT_TRUE(flash && flash->gameObject()->activeInHierarchy());
    // The inactive widgets are searched too (the true argument), because a piece hidden now may be
    // shown later during a boost and must keep the same depth order.
    EXPECT_FLOAT_EQ(flash->alpha(), 1);
    // Its picture is a screen-wide fill: over the pieces or the counts it would hide them.
    for (plat::UITexture* sky : run->map->groupContainer->GetComponentsInChildren<plat::UITexture>(true))
        EXPECT_GT(flash->depth(), sky->depth()) << sky->gameObject()->Path();
    std::vector<plat::Widget*> above = run->map->rocket->gameObject()->GetComponentsInChildren<plat::Widget>(true);
    for (auto* w : run->battleStateView->gameObject()->GetComponentsInChildren<plat::Widget>(true)) above.push_back(w);
    for (auto* w : run->map->groupStageContainer->GetComponentsInChildren<plat::Widget>(true)) above.push_back(w);
    for (auto* w : run->map->groupSceneContainer->GetComponentsInChildren<plat::Widget>(true)) above.push_back(w);
    // Counts the widgets really compared. Without this the loop would also pass on an empty list.
    int drawn = 0;
    for (plat::Widget* w : above) {
        if (dynamic_cast<plat::UIWidget*>(w)) continue;  // a bare holder draws nothing
        ++drawn;
        EXPECT_LT(flash->depth(), w->depth()) << w->gameObject()->Path();
    }
    EXPECT_GT(drawn, 10);
}

// Parking hides an effect and the next request for the same path returns that very object, moved
// to the new parent and with its scale set back from 30 to 100. An effect still in use is not
// handed out twice, so the third request yields a second one.
TEST_F(RunTest, AParkedAnimationIsTheSameEffectAgainAndClearingLeavesLiveOnes) {
    ObjectPool& pools = *ObjectPool::instance;
    plat::GameObject* parent = run->map->groupSceneContainer.Get();
    auto first = pools.GetAnim("FeiJi/Anim/SceneItemAnim/anim_yunshi", parent, {1, 2, 0});
    EXPECT_EQ(pools.dicArray["AnimPool|FeiJi/Anim/SceneItemAnim/anim_yunshi"]->index, 1);
    first->SetEffectScale(30, 30);
    pools.PushAnim("FeiJi/Anim/SceneItemAnim/anim_yunshi", first);
    EXPECT_FALSE(first->ActiveSelf());
    auto again = pools.GetAnim("FeiJi/Anim/SceneItemAnim/anim_yunshi", parent, {5, 6, 0});
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->eftView.view()->localScale().x, 100);
    EXPECT_EQ(again->eftView.view()->parent(), parent);

    auto parked = pools.GetAnim("FeiJi/Anim/SceneItemAnim/anim_yunshi", parent, {0, 0, 0});
    pools.PushAnim("FeiJi/Anim/SceneItemAnim/anim_yunshi", parked);
    // The image pool holds std::any values, so a plain number will do here; clearing must cope
    // with entries that are not effects.
    pools.PushImage("FeiJi/PicRes/SceneItem/x", std::any(7));
    pools.ClearRes();
    Tick();
    EXPECT_TRUE(pools.dicArray.empty());
    EXPECT_EQ(parked->eftView.view(), nullptr);
    ASSERT_NE(again->eftView.view(), nullptr);  // live: not the pool's to end
    EXPECT_EQ(DragonEffectView::Users("FeiJi/Anim/SceneItemAnim/anim_yunshi"), 1);
}

TEST_F(RunTest, AnEffectEndsItselfOnTimeAndAnEarlyEndCancelsThePendingCall) {
    plat::GameObject* parent = run->map->gameObject();
    const size_t pending = TimeLine::GetInstance()->PendingCount();
    const int loads = DragonEffectView::DataLoads();
    // A weak pointer, so the test does not keep the effect alive itself: expiry proves that nobody
    // holds it once its time is up.
    std::weak_ptr<FeiJiDragonEffect> timed = FeiJiDragonEffect::Create("FeiJi/Effect/boom", parent, {0, 0, 0}, 0.38f);
    auto early = FeiJiDragonEffect::Create("FeiJi/Effect/boom", parent, {0, 0, 0}, 0.38f);
    EXPECT_EQ(DragonEffectView::Users("FeiJi/Effect/boom"), 2);
    EXPECT_EQ(DragonEffectView::DataLoads(), loads + 1);  // one load for both
    early->Destroy();
    // Two effects added two pending calls; the early end took back its own and left the other.
    EXPECT_EQ(TimeLine::GetInstance()->PendingCount(), pending + 1);
    // The two steps stand on either side of 0.38 s: 0.36 is too early, 0.40 is past it.
    AdvanceTime(0.36);
    EXPECT_FALSE(timed.expired());
    AdvanceTime(0.04);
    EXPECT_TRUE(timed.expired());
    Tick();
    EXPECT_EQ(DragonEffectView::Users("FeiJi/Effect/boom"), 0);
}
