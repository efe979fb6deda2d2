/*
 * Steps the game by known amounts of time and compares what tweens set with values worked out from
 * delay, duration, from and to. The fixture supplies one object and a helper that adds a position
 * tween with a finish counter; the tests run frames and then look at the object, the tween's
 * enabled flag and the count. Styles, curves, finish handlers and the list of playing tweens are
 * covered the same way. The script test at the end stands apart and reads a tween on an inert
 * object, with no game running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenFill.h"
#include "platform/widgets/TweenHeight.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/script/ScriptEnv.h"
#include "platform/widgets/UISprite.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

using namespace plat;

namespace {

class TweenTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // The initialiser may call runtime() because TestGame is a base class and so is built before
    // this member.
    GameObject* go = runtime().Create("Obj");
    int finished = 0;

    // The end point is chosen so that thirds of the way are round numbers: a third of (30, 60, 0)
    // is (10, 20, 0). The handler adds to the fixture's counter, which all tweens made here share.
    TweenPosition* PositionTween(float delay, float duration) {
        auto* t = go->AddComponent<TweenPosition>();
        t->from = {0, 0, 0};
        t->to = {30, 60, 0};
        t->delay = delay;
        t->duration = duration;
        t->AddOnFinished([this] { ++finished; });
        return t;
    }
    void Frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(TweenTest, PositionWaitsForTheDelayReachesToAtTheEndAndFinishesOnce) {
    auto* t = PositionTween(0.2f, 0.3f);
    Frames(2); // 0.2 s: still waiting
    ExpectNear(go->localPosition(), {0, 0, 0});
    Frame(0.1); // 0.3 s
    // The delay used up 0.2 s, so 0.1 s of the 0.3 s has played, a third of the way.
    ExpectNear(go->localPosition(), {10, 20, 0});
    Frames(2); // 0.5 s
    // Compared exactly, unlike the points on the way: the last sample must be the end value
    // itself, not something close to it.
    EXPECT_EQ(go->localPosition(), Vec3(30, 60, 0));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t->enabled());
    Frames(5);
    EXPECT_EQ(finished, 1);

    // Reverse runs back at once (the delay was spent) and finishes again at the start.
    t->PlayReverse();
    Frames(2);
    // Running back for 0.2 s of 0.3 s leaves a third of the way to go.
    ExpectNear(go->localPosition(), {10, 20, 0});
    Frame(0.1);
    EXPECT_EQ(go->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(finished, 2);

    // Reset puts it at the start of its direction and the delay applies again.
    t->PlayForward();
    // Moves it off the start, so that the reset has something to undo.
    Frames(2);
    t->ResetToBeginning();
    EXPECT_EQ(go->localPosition(), Vec3(0, 0, 0));
    Frames(2);
    // These two frames are the delay again; the three after them play the full 0.3 s.
    ExpectNear(go->localPosition(), {0, 0, 0});
    Frames(3);
    EXPECT_EQ(go->localPosition(), Vec3(30, 60, 0));
    EXPECT_EQ(finished, 3);
}

TEST_F(TweenTest, ReachesTheEndExactlyWithRaggedFramesAndIgnoresTimeWhileDisabled) {
    PositionTween(0.2f, 0.3f);
    Advance(0.25); // frames of 1/60
    go->SetActive(false);
    // These 10 s must not count. The 0.25 s before and about as much after make up the 0.2 s of
    // delay and 0.3 s of play.
    Advance(10);
    go->SetActive(true);
    Advance(0.25 - 1e-9);
    EXPECT_EQ(go->localPosition(), Vec3(30, 60, 0));
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, WorldSpacePositionFollowsTheParent) {
    GameObject* parent = runtime().Create("Parent");
    parent->SetLocalPosition({100, 0, 0});
    GameObject* child = runtime().Create("Child", parent);
    auto* t = TweenPosition::Begin(child, 0.2f, {50, 50, 0}, true);
    // Begin takes the start from where the child is in the world, (100, 0, 0), although its local
    // position is zero.
    EXPECT_EQ(t->from, Vec3(100, 0, 0));
    Frames(2);
    EXPECT_EQ(child->WorldPosition(), Vec3(50, 50, 0));
    // World (50, 50, 0) under a parent at (100, 0, 0) is local (-50, 50, 0).
    EXPECT_EQ(child->localPosition(), Vec3(-50, 50, 0));
}

TEST_F(TweenTest, BeginReplacesARunningWidthTweenAndSamplesAtOnceForZeroDuration) {
    auto* sprite = go->AddComponent<UISprite>();
    sprite->SetWidth(100);
    auto* first = TweenWidth::Begin(go, 1.0f, 200);
    first->AddOnFinished([this] { ++finished; });
    Frames(5);
    // Half of the 1 s from 100 to 200 has played.
    EXPECT_EQ(sprite->width(), 150);

    auto* second = TweenWidth::Begin(go, 0.5f, 0);
    EXPECT_EQ(second, first); // the same component, restarted
    // The restart begins at the width the sprite has now, not at the 100 where the first play
    // began.
    EXPECT_EQ(second->from, 150);
    EXPECT_TRUE(second->onFinished.empty());
    Frames(2);
    // 0.2 s of 0.5 s is 40 percent of the way from 150 to 0: 150 - 60 = 90.
    EXPECT_EQ(sprite->width(), 90);
    Frames(3);
    EXPECT_EQ(sprite->width(), 0);
    EXPECT_EQ(finished, 0); // the first play's finish list went with it
    // The sprite and one tween; a Begin that added a second tween would make it 3.
    EXPECT_EQ(go->components().size(), 2u);

    TweenWidth::Begin(go, 1.0f, 300);
    Frame(0.1);
    // With zero duration there is nothing to play: the width is 80 before any frame runs and the
    // tween is left disabled. The play towards 300 was under way on the same component, so the
    // later frames must not move the width again.
    auto* now = TweenWidth::Begin(go, 0, 80);
    EXPECT_EQ(sprite->width(), 80);
    EXPECT_FALSE(now->enabled());
    Frames(3);
    EXPECT_EQ(sprite->width(), 80);
}

// Runs five kinds on one object at once and reads them halfway through their 1 s, where each is at
// its midpoint: scale 1 to 3 gives 2, height 40 to 80 gives 60.
TEST_F(TweenTest, EachKindDrivesItsProperty) {
    auto* sprite = go->AddComponent<UISprite>();
    sprite->SetDimensions(100, 40);
    TweenScale::Begin(go, 1, {3, 3, 1});
    TweenRotation::Begin(go, 1, {0, 0, 90});
    TweenAlpha::Begin(go, 1, 0);
    TweenHeight::Begin(go, 1, 80);
    TweenFill::Begin(go, 1, 0);
    Frames(5);
    ExpectNear(go->localScale(), {2, 2, 1});
    ExpectNear(go->localEulerAngles(), {0, 0, 45});
    EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-4);
    EXPECT_EQ(sprite->height(), 60);
    // Nothing here drives the width, so changing the height must leave it at 100.
    EXPECT_EQ(sprite->width(), 100);
    EXPECT_NEAR(sprite->fillAmount(), 0.5f, 1e-4);
}

TEST_F(TweenTest, StylesAndCurveShapeTheFactor) {
    struct Case {
        TweenStyle style;
        double seconds;
        float x;
    };
    // duration 1, from 0 to 10
    const Case cases[] = {
        {TweenStyle::Once, 1.5, 10},   {TweenStyle::Loop, 1.25, 2.5},   {TweenStyle::Loop, 2.5, 5},
        {TweenStyle::PingPong, 1.25, 7.5}, {TweenStyle::PingPong, 2.25, 2.5},
    };
    // Loop wraps round: 1.25 s is a quarter into the second pass, so x is 2.5. PingPong turns
    // back: 1.25 s is a quarter of the way down from 10, so 7.5, and 2.25 s is a quarter of the
    // way up again, so 2.5.
    for (auto& c : cases) {
        GameObject* o = runtime().Create("T");
        auto* t = o->AddComponent<TweenPosition>();
        t->to = {10, 0, 0};
        t->style = c.style;
        // Counts frames of 0.25 s, so 1.25 s is five of them. The times in the table must be
        // multiples of 0.25 s, or the last frame would overshoot.
        for (double s = 0; s < c.seconds - 1e-9; s += 0.25) Frame(0.25);
        EXPECT_NEAR(o->localPosition().x, c.x, 1e-3) << int(c.style) << " at " << c.seconds;
        // Once has ended by 1.5 s and switched itself off; the repeating styles keep running.
        EXPECT_EQ(t->enabled(), c.style != TweenStyle::Once);
        runtime().Destroy(o);
    }

    // A step curve holds the start value until the end.
    auto* t = go->AddComponent<TweenPosition>();
    t->to = {10, 0, 0};
    // An infinite out slope makes the first key hold its value until the next key at time 1. Nine
    // frames of 0.1 s therefore stay at 0, and the tenth lands on 10.
    t->animationCurve = Curve({{0, 0, 0, INFINITY}, {1, 1, 0, 0}});
    Frames(9);
    EXPECT_EQ(go->localPosition().x, 0);
    Frame(0.1);
    EXPECT_EQ(go->localPosition().x, 10);
}

TEST_F(TweenTest, FinishHandlersBoundToAGoneObjectAreSkippedAndMayReplayTheTween) {
    GameObject* listener = runtime().Create("Listener");
    auto* t = PositionTween(0, 0.2f);
    int boundCalls = 0;
    t->AddOnFinished([&] { ++boundCalls; }, listener);
    t->AddOnFinished([t] { t->PlayReverse(); }); // bounce back once from the finish list
    // The listener goes before the tween ends, so the handler bound to it must be dropped while
    // the unbound ones still run.
    runtime().Destroy(listener);
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(boundCalls, 0);
    // A tween that ends is disabled, but the PlayReverse called from its own finish list must win,
    // so it is still enabled here.
    EXPECT_TRUE(t->enabled());
    Frames(2);
    EXPECT_EQ(go->localPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(finished, 2);
}

// What is playing is what a screen waits on: a tween is in the list while it plays on an
// active object, and out of it once it ends, its object is hidden or it is gone.
TEST_F(TweenTest, PlayingListsTheTweensThatPlayOnActiveObjects) {
    // Fetches the list anew on each call and compares addresses only, so it can be asked about a
    // tween that is already destroyed, as the last check does.
    const auto playing = [](const Tween* t) {
        const auto& list = Tween::Playing();
        return std::find(list.begin(), list.end(), t) != list.end();
    };
    auto* t = PositionTween(0, 0.2f);
    EXPECT_TRUE(playing(t));
    Frames(3);
    EXPECT_FALSE(playing(t)) << "ended";
    t->PlayForward();
    EXPECT_TRUE(playing(t));
    go->SetActive(false);
    EXPECT_FALSE(playing(t)) << "hidden";
    go->SetActive(true);
    EXPECT_TRUE(playing(t));
    runtime().Destroy(go);
    Frames(1);
    EXPECT_FALSE(playing(t)) << "destroyed";
}

TEST(TweenScript, AScriptReadsATweensCurveAndFields) {
    // go has to stay in scope until the end, since the script reads the tween through a reference
    // to this object's component.
    auto go = GameObject::NewInert("Obj");
    auto* t = go->AddComponent<TweenScale>();
    t->duration = 0.25f;
    ScriptEnv env;
    ScriptRef globals = env.Globals();
    env.SetField(globals, "t", ObjRef(t));
    ASSERT_TRUE(env.Run(R"(
        local c = t.animationCurve
        seen = table.concat({ #c, c[1].outSlope, c[2].time, t.duration, t.style, #t.onFinished }, ","))",
                        "check"));
    // In order: two curve keys, the first key's out slope, the second key's time, the duration set
    // above, the style by its name, and an empty finish list.
    EXPECT_EQ(env.GetField(globals, "seen"), ScriptValue(std::string("2,1.0,1.0,0.25,Once,0")));
    // Takes in what the failing script logs. A script may read the curve, but assigning to it
    // makes the run fail.
    testsupport::LogCapture log;
    EXPECT_FALSE(env.Run("t.animationCurve = {}", "check"));
}

} // namespace
