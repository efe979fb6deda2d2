/*
 * Runs the timed effect helpers, the skeletal queue, the model state machine and the countdown
 * against a clock the tests advance themselves. Tests build objects by hand or from templates, let
 * a frame pass where a component has to start, then check just before and just after a due moment.
 * The pending count of timeLine shows whether a timer outlived its owner. Objects that may be
 * destroyed are watched through ObjRef, because a plain pointer could dangle.
 */
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/DataPool.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/render/ClipAnimation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UISpriteAnimation.h"
#include "support/LogCapture.h"
#include "ui/anim/AnimationCode.h"
#include "ui/anim/DelayShow.h"
#include "ui/anim/DelayShowAnim.h"
#include "ui/anim/DeleteEft.h"
#include "ui/anim/HideEft.h"
#include "ui/anim/ParticleStartTimeChange.h"
#include "ui/anim/SpineAnimQueue.h"
#include "ui/anim/TimeWarch.h"
#include "ui/panels/PanelLoader.h"

using plat::GameObject;

class AnimHelpersTest : public UiTest {
protected:
    // Alive and not on its way out.
    static bool Gone(const plat::ObjRef& r) {
        // A destroyed object counts as gone whether the reference has already turned null or the
        // object still exists with its destroying flag set.
        auto* go = static_cast<GameObject*>(r.Get());
        return !go || go->IsDestroying();
    }
};

// ---- timed showing and destroying ----

TEST_F(AnimHelpersTest, DelayShowEnablesItsComponentAfterEachShowing) {
    GameObject* fx = runtime().Create("fx", center);
    auto* part = fx->AddComponent<plat::UISprite>();
    // The part is disabled and the object hidden before DelayShow is added, so the wait is
    // measured from SetActive(true) below. The checks at 0.45 s and 0.55 s bracket the delay of
    // 0.5 s.
    part->SetEnabled(false);
    fx->SetActive(false);
    auto* delay = fx->AddComponent<DelayShow>();
    delay->component = part;
    delay->delay = 0.5f;

    fx->SetActive(true);
    AdvanceTime(0.45);
    EXPECT_FALSE(part->enabled());
    AdvanceTime(0.1);
    EXPECT_TRUE(part->enabled());

    // Each showing waits again.
    part->SetEnabled(false);
    fx->SetActive(false);
    fx->SetActive(true);
    AdvanceTime(0.3);
    EXPECT_FALSE(part->enabled());
    AdvanceTime(0.3);
    EXPECT_TRUE(part->enabled());

    // Its timer dies with the object.
    fx->SetActive(false);
    fx->SetActive(true);
    runtime().Destroy(fx);
    AdvanceTime(1);
    // A timer left behind here would later act on a component that no longer exists.
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

TEST_F(AnimHelpersTest, DelayShowAnimFromATemplateWaitsWhileHiddenAndDropsItsTimerWhenDestroyed) {
    files["Test/Late"] = R"({ "format": 1, "root": { "name": "Late", "components": [
        { "type": "UISprite" },
        { "type": "UISpriteAnimation", "namePrefix": "f" },
        { "type": "DelayShowAnim", "delay": 1.5, "anim": ".:UISpriteAnimation" } ] } })";
    GameObject* fx = PanelLoader::Instantiate("Test/Late", center);
    ASSERT_NE(fx, nullptr);
    auto* anim = fx->GetComponent<plat::UISpriteAnimation>();
    // Paused by hand, so isPlaying() below can be true only if the delayed showing started the
    // animation again.
    anim->Pause();
    EXPECT_FALSE(fx->activeSelf());
    // The object is hidden the whole time, so the wait cannot depend on its own activity. The
    // checks fall at 1.4 s and 1.6 s around the delay of 1.5 s.
    AdvanceTime(1.4);
    EXPECT_FALSE(fx->activeSelf());
    AdvanceTime(0.2);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_EQ(anim->frameIndex(), 0);

    GameObject* other = PanelLoader::Instantiate("Test/Late", center);
    // The first object's timer has already fired, so the one counted here belongs to the second
    // object.
    ASSERT_EQ(timeLine.PendingCount(), 1u);
    // Just the component is destroyed, not its object, and the timer must go all the same. The
    // frame after it lets the destruction take effect.
    runtime().Destroy(other->GetComponent<DelayShowAnim>());
    Step();
    EXPECT_EQ(timeLine.PendingCount(), 0u);
}

TEST_F(AnimHelpersTest, DeleteEftFitsItsLifeToTheFlightAndDestroysTheEffect) {
    GameObject* fx = runtime().Create("fx", center);
    auto* ps1 = runtime().Create("p1", fx)->AddComponent<plat::ParticleSystem>();
    auto* ps2 = runtime().Create("p2", fx)->AddComponent<plat::ParticleSystem>();
    ps1->startLifetime = 5;
    ps2->startLifetime = 1;
    auto* del = fx->AddComponent<DeleteEft>();
    del->deleteTime = 1;
    // The null entry checks that the loops over the particles skip empty references.
    del->particles = {ps1, ps2, nullptr};
    Step(); // started: 1 s armed

    GameObject* from = runtime().Create("from");
    GameObject* to = runtime().Create("to");
    from->SetLocalPosition({50, 0, 0});
    to->SetLocalPosition({200, 200, 0});
    del->ChangeTime(from, to);
    // The objects are 150 apart in x and 200 in y, a distance of 250, and the flight takes 2.5 s,
    // so the speed is 100 units a second.
    EXPECT_FLOAT_EQ(del->deleteTime, 2.5f);
    del->ChangeMoveTime();
    // Both lifetimes shrink by the same factor of 0.4, from 5 to 2 and from 1 to 0.4, so the
    // systems keep their proportion to each other.
    EXPECT_FLOAT_EQ(ps1->startLifetime, 2.0f);
    EXPECT_FLOAT_EQ(ps2->startLifetime, 0.4f);
    del->ChangeWaitTime(0.3f);
    EXPECT_FLOAT_EQ(ps2->startDelay, 0.3f);

    // The flight time alone does not move the pending timer...
    plat::ObjRef ref(fx);
    // deleteTime now reads 2.5, yet the object goes at the 1 s armed when it started.
    AdvanceTime(1.05);
    EXPECT_TRUE(Gone(ref));

    // ...a changed lifetime does, and starts from now.
    GameObject* fx2 = runtime().Create("fx2", center);
    auto* del2 = fx2->AddComponent<DeleteEft>();
    del2->deleteTime = 0.5f;
    Step();
    AdvanceTime(0.3);
    // Called 0.3 s in, this moves the end from 0.5 s to 1.3 s. The object must therefore live at
    // 1.2 s, long after the first timer was due, and be gone at 1.4 s.
    del2->ChangeDeleteTime(1);
    plat::ObjRef ref2(fx2);
    AdvanceTime(0.9);
    EXPECT_FALSE(Gone(ref2));
    EXPECT_EQ(timeLine.PendingCount(), 1u);
    AdvanceTime(0.2);
    EXPECT_TRUE(Gone(ref2));
}

TEST_F(AnimHelpersTest, DeleteEftWithoutAFlightLeavesTheParticlesAlone) {
    testsupport::LogCapture log;
    GameObject* fx = runtime().Create("fx", center);
    auto* ps = runtime().Create("p", fx)->AddComponent<plat::ParticleSystem>();
    auto* del = fx->AddComponent<DeleteEft>();
    del->particles = {ps};
    // The same object at both ends gives a distance of zero and so no flight time to fit the
    // particles to. The lifetime stays at 5, a value this test never sets, and a message is
    // logged.
    del->ChangeTime(fx, fx);
    del->ChangeMoveTime();
    EXPECT_FLOAT_EQ(ps->startLifetime, 5);
    EXPECT_TRUE(log.Contains("DeleteEft"));
}

TEST_F(AnimHelpersTest, HideEftHidesBothObjectsTwoSecondsAfterEveryShowing) {
    GameObject* fx = runtime().Create("fx", center);
    GameObject* mate = runtime().Create("mate", center);
    auto* hide = fx->AddComponent<HideEft>();
    hide->obj = mate;
    Step();
    AdvanceTime(1.9);
    EXPECT_TRUE(fx->activeSelf());
    AdvanceTime(0.2);
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FALSE(mate->activeSelf());

    // Hidden early by someone else: the next showing still gets its full two seconds.
    fx->SetActive(true);
    // Hiding after 1 s leaves 1 s of the first countdown unused. Carrying that remainder over
    // would hide the object 1 s into the next showing, before the check at 1.9 s.
    AdvanceTime(1);
    fx->SetActive(false);
    AdvanceTime(5);
    fx->SetActive(true);
    AdvanceTime(1.9);
    EXPECT_TRUE(fx->activeSelf());
    AdvanceTime(0.2);
    EXPECT_FALSE(fx->activeSelf());
}

// ---- skeletal queue ----

class SpineAnimQueueTest : public AnimHelpersTest {
protected:
    SpineAnimQueueTest() {
        auto data = std::make_shared<plat::SkeletonData>();
        data->animations = {{"A", 1.0f, 1, {}}, {"B", 0.5f, 1, {}}};
        fx = runtime().Create("fx", center);
        player = fx->AddComponent<plat::SkeletonPlayer>();
        player->SetSkeletonData(data);
        queue = fx->AddComponent<SpineAnimQueue>();
        // Each entry holds an animation name, whether it plays to its end, and otherwise how many
        // seconds it loops. The queue starts with the first frame, so a test can still replace the
        // entries before it steps.
        queue->anims = {{"A", true, 0}, {"B", false, 3}};
    }
    // Gives the name of the current animation with "~" added when it loops, or "-" when the track
    // is empty, so one comparison covers both name and mode.
    std::string Current() const {
        const plat::TrackEntry* e = player->GetCurrent(0);
        return e ? e->animationName + (e->loop ? "~" : "") : "-";
    }
    GameObject* fx = nullptr;
    plat::SkeletonPlayer* player = nullptr;
    SpineAnimQueue* queue = nullptr;
};

TEST_F(SpineAnimQueueTest, PlaysToTheEndThenLoopsForItsTimeThenDestroysTheObject) {
    plat::ObjRef ref(fx);
    Step();
    EXPECT_EQ(Current(), "A");
    AdvanceTime(0.9);
    EXPECT_EQ(Current(), "A");
    AdvanceTime(0.2);
    EXPECT_EQ(Current(), "B~");
    // A ends after 1 s and B then loops for 3 s, so the queue ends at about 4 s. The checks fall
    // at about 3.9 s and 4.2 s.
    AdvanceTime(2.8);
    EXPECT_EQ(Current(), "B~");
    AdvanceTime(0.3);
    EXPECT_TRUE(Gone(ref));
}

TEST_F(SpineAnimQueueTest, KeptObjectLeavesTheLastAnimationRunningAndNeverStartsOver) {
    queue->destroyEnd = false;
    queue->anims = {{"B", false, 0.5f}, {"A", true, 0}};
    AdvanceTime(0.6);
    EXPECT_EQ(Current(), "A");
    AdvanceTime(3);
    EXPECT_FALSE(fx->IsDestroying());
    // One past the last entry, which shows that the queue is used up. The 3 s before it are far
    // longer than A's single second, so a replay would have had time to start.
    EXPECT_EQ(queue->nowIndex, 2);
    EXPECT_EQ(player->GetCurrent(0)->animationName, "A"); // held at its end, not replayed
}

// The next play-to-end entry starts from inside the end notice of the one before it.
TEST_F(SpineAnimQueueTest, PlayToEndEntriesFollowOneAnotherAndEndTheQueue) {
    plat::ObjRef ref(fx);
    queue->anims = {{"A", true, 0}, {"A", true, 0}, {"B", true, 0}};
    Step();
    AdvanceTime(1.1);
    EXPECT_EQ(Current(), "A");
    // The first two entries have the same name, so the name alone cannot show that the queue moved
    // on. nowIndex is already 2 while the second entry plays, because it points at the entry to
    // play next.
    EXPECT_EQ(queue->nowIndex, 2);
    AdvanceTime(1.0);
    EXPECT_EQ(Current(), "B");
    AdvanceTime(0.6);
    EXPECT_TRUE(Gone(ref));
}

TEST_F(SpineAnimQueueTest, AnAnimationTheDataLacksIsSkipped) {
    testsupport::LogCapture log;
    queue->anims = {{"Missing", true, 0}, {"B", false, 1}};
    Step();
    // One frame is enough: the missing entry takes up no time of its own.
    EXPECT_EQ(Current(), "B~");
    EXPECT_TRUE(log.Contains("Missing"));
}

// ---- model state machine ----

class AnimationCodeTest : public AnimHelpersTest {
protected:
    AnimationCodeTest() {
        model = runtime().Create("monster", center);
        clips = model->AddComponent<plat::ClipAnimation>();
        clips->AddClip("Idle", 1.0f, true);
        clips->AddClip("Run", 0.8f, true);
        clips->AddClip("Attack01", 1.2f);
        clips->AddClip("Attack02", 1.5f);
        clips->AddClip("Damage", 0.4f);
        clips->AddClip("dead", 2.0f);
        clips->AddClip("Win", 3.0f);
        // Added after the clips because it reads their lengths when it starts, and the frame below
        // lets that start happen before a test looks at the fields.
        code = model->AddComponent<AnimationCode>();
        Step();
    }
    GameObject* model = nullptr;
    plat::ClipAnimation* clips = nullptr;
    AnimationCode* code = nullptr;
};

TEST_F(AnimationCodeTest, ReadsTheClipLengthsAndRunsFromTheStart) {
    EXPECT_FLOAT_EQ(code->attackTime, 1.2f);
    EXPECT_FLOAT_EQ(code->beAttackTime, 0.4f);
    EXPECT_FLOAT_EQ(code->effectTime, 1.5f);
    EXPECT_FLOAT_EQ(code->deadTime, 2.0f);
    EXPECT_EQ(code->nowState, "Run");
    EXPECT_TRUE(clips->IsPlaying("Run"));
}

// A timed state lasts its clip's length over the speed, then gives way.
TEST_F(AnimationCodeTest, TimedStatesEndAfterTheirClipOverTheSpeed) {
    // Damage goes back to the state it interrupted, while both attacks end in Idle even when they
    // began from Run.
    struct Case {
        const char* from;
        const char* state;
        int speed;
        float length;
        const char* after;
    } cases[] = {
        {"Run", "Damage", 1, 0.4f, "Run"},   {"Run", "Damage", 2, 0.4f, "Run"},
        {"Idle", "Damage", 1, 0.4f, "Idle"}, {"Run", "Attack01", 1, 1.2f, "Idle"},
        {"Run", "Attack01", 2, 1.2f, "Idle"}, {"Run", "Attack02", 2, 1.5f, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " at speed " + std::to_string(c.speed));
        // Back to speed 1 first, so that the later ChangeSpeed has to alter a clip that is already
        // playing and not just the next one.
        code->ChangeSpeed(1);
        code->ChangeState(c.from);
        code->ChangeSpeed(c.speed);
        EXPECT_FLOAT_EQ(clips->GetState(c.from)->speed, float(c.speed)); // the clip playing now
        code->ChangeState(c.state);
        EXPECT_FLOAT_EQ(clips->GetState(c.state)->speed, float(c.speed));
        // The clip loops although it was added without looping, so the end of the state comes from
        // the timer and not from the clip running out.
        EXPECT_TRUE(clips->GetState(c.state)->loop);
        // Attack01 at speed 2 lasts 1.2 / 2 = 0.6 s, so it is checked at 0.55 s and again at 0.65
        // s.
        const double limit = double(c.length) / c.speed;
        AdvanceTime(limit - 0.05);
        EXPECT_EQ(code->nowState, c.state);
        AdvanceTime(0.1);
        EXPECT_EQ(code->nowState, c.after);
    }
}

TEST_F(AnimationCodeTest, ASecondHitStillReturnsToWhatPlayedBeforeTheFirst) {
    code->ChangeState("Damage");
    AdvanceTime(0.2);
    // The second hit starts the 0.4 s over, moving the end from 0.4 s to 0.6 s; the checks fall at
    // 0.5 s and 0.7 s. It must not record Damage as the state to return to, or the model would
    // never get back to Run.
    code->ChangeState("Damage");
    AdvanceTime(0.3);
    EXPECT_EQ(code->nowState, "Damage"); // started over
    AdvanceTime(0.2);
    EXPECT_EQ(code->nowState, "Run");
}

TEST_F(AnimationCodeTest, AClipTheModelLacksKeepsTheCurrentClip) {
    testsupport::LogCapture log;
    code->ChangeState("Damage");
    AdvanceTime(0.1);
    // The refused change must leave the state, the state to return to and the running timer as
    // they were. The hit is due at 0.4 s and the last check falls at 0.5 s.
    code->ChangeState("Fly");
    EXPECT_EQ(code->nowState, "Damage");
    EXPECT_EQ(code->lastState, "Run");
    EXPECT_TRUE(clips->IsPlaying("Damage"));
    EXPECT_TRUE(log.Contains("Fly"));
    AdvanceTime(0.4); // the hit keeps its own end
    EXPECT_EQ(code->nowState, "Run");
}

TEST_F(AnimationCodeTest, OtherStatesKeepTheirWrapAndDeathHidesTheModel) {
    code->ChangeState("Win");
    EXPECT_FALSE(clips->GetState("Win")->loop);
    // Longer than the 3 s of the clip, which shows that Win has no timer and stays until another
    // state replaces it.
    AdvanceTime(5);
    EXPECT_EQ(code->nowState, "Win");

    code->ChangeState("dead");
    AdvanceTime(1.9);
    EXPECT_TRUE(model->activeSelf());
    AdvanceTime(0.2);
    EXPECT_FALSE(model->activeSelf());
    // No frame passes before the check below, so Run has to be set by the activation itself.
    model->SetActive(true); // shown again, it runs
    EXPECT_EQ(code->nowState, "Run");
}

// ---- countdown ----

class TimeWarchTest : public AnimHelpersTest {
protected:
    TimeWarchTest() {
        GameObject* go = runtime().Create("time", center);
        label = go->AddComponent<plat::UILabel>();
        warch = go->AddComponent<TimeWarch>();
        warch->txt_time = label;
        // No test enables the component again, so SetStartTime alone has to get the countdown
        // going.
        warch->SetEnabled(false);
        pool.SetServerTime(kNow);
    }
    static constexpr int64_t kNow = 1'700'000'000'000;
    DataPool pool;
    plat::UILabel* label = nullptr;
    TimeWarch* warch = nullptr;
    int calls = 0;
};

TEST_F(TimeWarchTest, ShowsTheTimeLeftInItsThreeShapes) {
    // Below one day the hours are padded to two digits; from one day on a day count comes first
    // and the hours are not padded. 90061 is 86400 + 3600 + 60 + 1, which gives 1天1:01:01.
    const struct {
        int64_t left;
        const char* shown;
    } cases[] = {
        {59, "00:00:59"},    {600, "00:10:00"},     {3725, "01:02:05"},    {36009, "10:00:09"},
        {86399, "23:59:59"}, {90061, "1天1:01:01"}, {86400 + 36000, "1天10:00:00"},
    };
    for (const auto& c : cases) {
        // Every pass sets the server time again, because the frame of the pass before has moved
        // the clock on. The first argument of SetStartTime is the moment the countdown ends,
        // despite the name.
        pool.SetServerTime(kNow);
        // Half a second over, so the frame that passes does not take a whole second off.
        warch->SetStartTime(kNow + c.left * 1000 + 500, {}, "", "");
        Step();
        EXPECT_EQ(label->text(), c.shown) << c.left;
    }
    warch->SetStartTime(kNow + 59'500, {}, "剩余", "后");
    Step();
    EXPECT_EQ(label->text(), "剩余00:00:59后");
    // The added texts go to the label alone; this field keeps the bare time.
    EXPECT_EQ(warch->stringEndTime, "00:00:59");
}

TEST_F(TimeWarchTest, AtTheEndCallsBackOnceAndShowsZeroWithoutTheAddedTexts) {
    auto count = CallFunction::Keyed(this, 1, [this] { ++calls; });
    pool.SetServerTime(kNow);
    // 999 ms is less than a whole second, so the first frame already counts as the end. The label
    // then shows the shorter 00:00.
    warch->SetStartTime(kNow + 999, count, "L", "R");
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->text(), "00:00");
    AdvanceTime(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(label->text(), "00:00");

    // An end equal to the current time is allowed and finishes in the next frame.
    warch->SetStartTime(kNow, count, "L", "R"); // a new countdown calls back again
    Step();
    EXPECT_EQ(calls, 2);
}

// ---- templates ----

TEST_F(AnimHelpersTest, TemplatesSetTheHelpersByName) {
    // A reference names an object by its path and, after the colon, a component on it; "." is the
    // object that holds the helper. Fields left out keep their defaults, such as playEnd of the
    // first queue entry, which is checked to be true.
    files["Test/Helpers"] = R"({ "format": 1, "root": { "name": "Helpers", "components": [
        { "type": "UISprite", "enabled": false },
        { "type": "DelayShow", "delay": 0.25, "component": ".:UISprite" },
        { "type": "HideEft", "hideTime": 4, "obj": "mate" },
        { "type": "DeleteEft", "deleteTime": 9, "particles": ["p:ParticleSystem"] },
        { "type": "SpineAnimQueue", "destroyEnd": false,
          "anims": [ { "anim": "A" }, { "anim": "B", "playEnd": false, "stopTime": 2 } ] },
        { "type": "ParticleStartTimeChange", "delayParam": [ { "parObj": "p", "delay": 0.5 } ] },
        { "type": "TimeWarch", "txt_time": "mate:UILabel", "leftAddString": "<" },
        { "type": "AnimationCode" } ],
      "children": [ { "name": "mate", "components": [ { "type": "UILabel" } ] },
                    { "name": "p", "components": [ { "type": "ParticleSystem" } ] } ] } })";
    testsupport::LogCapture log;
    GameObject* go = PanelLoader::Instantiate("Test/Helpers", center);
    // On failure the first logged error is printed, as a null result alone does not tell which
    // part of the template was refused.
    ASSERT_NE(go, nullptr) << (log.Errors().empty() ? "" : log.Errors().front());
    EXPECT_FLOAT_EQ(go->GetComponent<DelayShow>()->delay, 0.25f);
    EXPECT_EQ(go->GetComponent<DelayShow>()->component.Get(), go->GetComponent<plat::UISprite>());
    EXPECT_EQ(go->GetComponent<HideEft>()->obj.Get(), go->Find("mate"));
    EXPECT_FLOAT_EQ(go->GetComponent<HideEft>()->hideTime, 4);
    EXPECT_EQ(go->GetComponent<DeleteEft>()->particles.size(), 1u);
    const auto& anims = go->GetComponent<SpineAnimQueue>()->anims;
    ASSERT_EQ(anims.size(), 2u);
    EXPECT_TRUE(anims[0].playEnd);
    EXPECT_FALSE(anims[1].playEnd);
    EXPECT_FLOAT_EQ(anims[1].stopTime, 2);
    EXPECT_EQ(go->GetComponent<ParticleStartTimeChange>()->delayParam.at(0).parObj.Get(), go->Find("p"));
    EXPECT_EQ(go->GetComponent<TimeWarch>()->leftAddString, "<");
    EXPECT_NE(go->GetComponent<AnimationCode>(), nullptr);
}
