/*
 * Drives a skeleton player on the test clock and checks its notifications, its bone positions and
 * the parsing of its data. The fixture parses one small hero, gives it to a player and notes each
 * notification with the game time at which it came, so tests compare order and timing afterwards.
 * Some notifications come straight from calls such as SetAnimation and ClearTracks, others from
 * the frames that Run steps. The closing tests use the parser alone, on malformed texts and on a
 * shipped sample.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/runtime/Runtime.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

using namespace plat;

namespace {

constexpr double kStep = 1.0 / 64; // exact in binary, so frame times add up without drift

// Parents come before their children, as the parser demands. Offsets are relative to the parent,
// so the hand rests at x 10 and y 50 + 20.
const char* kHero = R"({
  "name": "hero", "size": [200, 300], "materials": 3,
  "bones": [ { "name": "root" },
             { "name": "body", "parent": "root", "y": 50 },
             { "name": "hand", "parent": "body", "x": 10, "y": 20 } ],
  "animations": [
    { "name": "Idle", "duration": 1.0, "playTimes": 0 },
    { "name": "Attack01", "duration": 0.5, "events": [ { "name": "hit", "time": 0.2, "int": 7 } ] } ] })";

struct Note {
    std::string what;
    double time;
};

class SkeletonFixture : public ::testing::Test, public testsupport::TestGame {
protected:
    void SetUp() override {
        data = SkeletonData::Parse(kHero, 1, "hero");
        ASSERT_TRUE(data);
        obj = runtime().Create("Hero");
        player = obj->AddComponent<SkeletonPlayer>();
        player->SetSkeletonData(data);
        Listen(player);
    }
    void Listen(SkeletonPlayer* p) {
        // The index is cast to TrackEventType, so the names must follow the order of its values or
        // the notes are mislabelled. The lambda copies a pointer to a literal, which outlives this
        // array.
        const char* names[] = {"start", "end", "interrupt", "complete"};
        for (int t = 0; t < 4; ++t)
            p->AddListener(TrackEventType(t), [this, n = names[t]](TrackEntry& e) {
                notes.push_back({std::string(n) + " " + e.animationName, runtime().clock().time});
            });
        p->AddEventListener([this](TrackEntry& e, const EventData& ev) {
            notes.push_back({"event " + ev.name + " " + e.animationName, runtime().clock().time});
        });
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep) Frame(kStep);
    }
    std::vector<std::string> Whats() const {
        std::vector<std::string> out;
        for (auto& n : notes) out.push_back(n.what);
        return out;
    }
    // Finds the first match only, so a test that repeats a sequence must clear the notes in
    // between. A notification that did not come gives -1.
    double TimeOf(const std::string& what) const {
        for (auto& n : notes)
            if (n.what == what) return n.time;
        return -1;
    }

    std::shared_ptr<SkeletonData> data;
    GameObject* obj = nullptr;
    SkeletonPlayer* player = nullptr;
    std::vector<Note> notes;
};

// Attack once, then Idle queued behind it: the hit, the attack's end and the start of Idle come
// at their times, and a doubled time scale halves every one of them.
TEST_F(SkeletonFixture, QueuedTracksAndEventsFollowGameTimeAndTimeScale) {
    for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        notes.clear();
        player->ClearTracks();
        // ClearTracks itself notes the end of the Idle still playing from the first pass, so the
        // notes are emptied again after it.
        notes.clear();
        const double t0 = runtime().clock().time;
        player->SetTimeScale(scale);
        ASSERT_TRUE(player->SetAnimation(0, "Attack01", false));
        ASSERT_TRUE(player->AddAnimation(0, "Idle", true, 0));
        // Long enough for the attack (0.5 s) and one whole Idle loop (to 1.5 s), but short of the
        // second loop's end at 2.5 s.
        Run(1.6 / scale);
        // The looping Idle reports complete at the end of its loop but no end, because it stays on
        // the track.
        EXPECT_EQ(Whats(), (std::vector<std::string>{"start Attack01", "event hit Attack01", "complete Attack01",
                                                     "end Attack01", "start Idle", "complete Idle"}));
        // At scale 1 the hit at 0.2 s falls between two frames and is met on the 13th, at about
        // 0.203 s, hence the tolerance of one step.
        EXPECT_NEAR(TimeOf("event hit Attack01") - t0, 0.2 / scale, kStep);
        EXPECT_NEAR(TimeOf("complete Attack01") - t0, 0.5 / scale, kStep);
        // Exact equality holds because the old track finishes and the queued one starts within the
        // same frame.
        EXPECT_EQ(TimeOf("end Attack01"), TimeOf("complete Attack01"));
        EXPECT_EQ(TimeOf("start Idle"), TimeOf("complete Attack01"));
        EXPECT_NEAR(TimeOf("complete Idle") - t0, 1.5 / scale, kStep);
        ASSERT_TRUE(player->GetCurrent(0));
        EXPECT_EQ(player->GetCurrent(0)->animationName, "Idle");
    }
}

// No frame is run here, so the calls alone send these. Replacing a track sends interrupt and end
// for the old one before start for the new; clearing sends end without an interrupt.
TEST_F(SkeletonFixture, ReplacingInterruptsAndClearingEnds) {
    player->SetAnimation(0, "Idle", true);
    player->AddAnimation(0, "Attack01", false, 0); // dropped by the replacement, never started
    player->SetAnimation(0, "Attack01", false);
    player->ClearTracks();
    EXPECT_EQ(Whats(), (std::vector<std::string>{"start Idle", "interrupt Idle", "end Idle", "start Attack01",
                                                 "end Attack01"}));
    EXPECT_EQ(player->GetCurrent(0), nullptr);
}

// A listener that sets the next animation from inside the notification (the hero view returns
// to Idle on completion this way) must not disturb the update that sent it.
TEST_F(SkeletonFixture, ListenerMaySetAnimationWhileNotified) {
    int removed = 0;
    // `id` is captured by reference because it gets its value only after AddListener returns; the
    // listener must not run before then.
    int id = player->AddListener(TrackEventType::Complete, [&](TrackEntry& e) {
        if (e.animationName == "Attack01") player->SetAnimation(0, "Idle", true);
        // Removing itself changes the listener list in the middle of the notification, a second
        // thing the player has to withstand.
        player->RemoveListener(id);
        ++removed;
    });
    player->SetAnimation(0, "Attack01", false);
    Run(1.0);
    ASSERT_TRUE(player->GetCurrent(0));
    EXPECT_EQ(player->GetCurrent(0)->animationName, "Idle");
    EXPECT_EQ(removed, 1);
    // The attack uses up 0.5 s of the 1 s run and Idle gets the rest, so its time counts from the
    // switch.
    EXPECT_NEAR(player->GetCurrent(0)->trackTime, 0.5, kStep);
}

TEST_F(SkeletonFixture, ListenerOfADestroyedOwnerIsDropped) {
    GameObject* owner = runtime().Create("Owner");
    int calls = 0;
    // The last argument ties the listener to `owner`, so it needs no RemoveListener when that
    // object goes.
    player->AddListener(TrackEventType::Start, [&](TrackEntry&) { ++calls; }, owner);
    player->SetAnimation(0, "Idle", true);
    runtime().Destroy(owner);
    // A frame passes so that the destruction has been carried out before the next start is sent.
    Frame(kStep);
    player->SetAnimation(0, "Attack01", false);
    EXPECT_EQ(calls, 1);
}

TEST_F(SkeletonFixture, DelayedStartOnEmptyTrackAndLoopingQueue) {
    // On an empty track the delay counts from the call: track time stays 0 for the first 0.25 s
    // and only then begins to run.
    TrackEntry* e = player->AddAnimation(0, "Attack01", false, 0.25f);
    ASSERT_TRUE(e);
    Run(0.25);
    EXPECT_EQ(e->trackTime, 0);
    Run(0.25);
    EXPECT_NEAR(e->trackTime, 0.25, kStep);
    // Queued behind a loop: starts at the loop's next end.
    player->SetAnimation(1, "Idle", true);
    Run(0.25);
    // Idle is 0.25 s into its 1 s loop here. After 0.5 s more it is at 0.75 and still current; the
    // last 0.25 s and one spare frame take it past the loop's end, where the attack takes over.
    player->AddAnimation(1, "Attack01", false, 0);
    Run(0.5);
    EXPECT_EQ(player->GetCurrent(1)->animationName, "Idle");
    Run(0.25 + kStep);
    EXPECT_EQ(player->GetCurrent(1)->animationName, "Attack01");
}

TEST_F(SkeletonFixture, ChildBoneFollowsItsParentsScale) {
    Bone* hand = player->FindBone("hand");
    ASSERT_TRUE(hand);
    EXPECT_FLOAT_EQ(hand->worldX, 10);
    EXPECT_FLOAT_EQ(hand->worldY, 70);
    Bone* body = player->FindBone("body");
    body->scaleX = 2;
    body->scaleY = 3;
    // World positions are stored in fields, so a change to the parent shows in the child only
    // after this call. The hand moves to x 10 * 2 and y 50 + 20 * 3.
    player->UpdateWorldTransform();
    EXPECT_FLOAT_EQ(hand->worldX, 20);
    EXPECT_FLOAT_EQ(hand->worldY, 50 + 60);
    // The object's own scale comes on top of the bone's position: 20 * 12 is 240 and 110 * 12 is
    // 1320.
    obj->SetLocalScale({12, 12, 1});
    EXPECT_FLOAT_EQ(player->BoneWorldPosition("hand").x, 240);
    EXPECT_FLOAT_EQ(player->BoneWorldPosition("hand").y, 1320);
    // Restores the body's scale and recomputes the world positions too, as the hand is back at x
    // 10 without a further update.
    player->SetToSetupPose();
    EXPECT_FLOAT_EQ(hand->worldX, 10);
    // A quarter turn takes the hand's offset (10, 20) to (-20, 10); adding the body's y of 50
    // gives (-20, 60).
    body->rotation = 90;
    player->UpdateWorldTransform();
    EXPECT_NEAR(hand->worldX, -20, 1e-4);
    EXPECT_NEAR(hand->worldY, 60, 1e-4);
    EXPECT_NEAR(hand->WorldRotationX(), 90, 1e-4);
}

TEST_F(SkeletonFixture, RenderQueueBaseCoversEveryMaterialAndShowsAsABox) {
    EXPECT_EQ(player->SetRenderQueueBase(3002), 3);
    EXPECT_EQ(player->materialQueues(), (std::vector<int>{3002, 3002, 3002}));
    // A negative base leaves the queues as they were, yet the material count is still returned.
    EXPECT_EQ(player->SetRenderQueueBase(-1), 3);
    EXPECT_EQ(player->materialQueues(), (std::vector<int>{3002, 3002, 3002}));
    player->SetRenderQueueBase(3100);
    player->SetAnimation(0, "Idle", true);
    EXPECT_EQ(player->DescribeBox(), "skeleton \"Idle\" size=(200,300) rq=3100");
    player->SetFill(0.4f, Color::Black());
    player->SetGrey(true);
    EXPECT_FLOAT_EQ(player->fillPhase(), 0.4f);
    EXPECT_TRUE(player->grey());
}

TEST_F(SkeletonFixture, UnknownAnimationIsLoggedAndGivesNone) {
    testsupport::LogCapture log;
    // Both calls return null, so callers must check the entry before they use it.
    EXPECT_EQ(player->SetAnimation(0, "Walk", true), nullptr);
    EXPECT_EQ(player->AddAnimation(0, "Walk", true, 0), nullptr);
    EXPECT_TRUE(log.Contains("no animation \"Walk\""));
    EXPECT_EQ(player->GetCurrent(0), nullptr);
}

// A template or a clone names the data by asset path; the copy finds the same data and keeps
// its own tracks.
TEST_F(SkeletonFixture, AssetPathResolvesForTemplatesAndClones) {
    NamedAssets<SkeletonData>::Put("SpineHeros/hero", data);
    GameObject* proto = runtime().Create("Proto");
    auto* p = proto->AddComponent<SkeletonPlayer>();
    p->SetSkeletonDataAsset("SpineHeros/hero");
    p->SetLoop(true);
    GameObject* copy = runtime().Instantiate(*proto);
    auto* cp = copy->GetComponent<SkeletonPlayer>();
    ASSERT_TRUE(cp->skeletonData());
    // The same pointer: the data is shared between copies, while settings such as the loop flag
    // are carried over.
    EXPECT_EQ(cp->skeletonData(), data.get());
    EXPECT_TRUE(cp->loop());
    cp->SetAnimation(0, "Attack01", false);
    EXPECT_EQ(p->GetCurrent(0), nullptr);
    // The store is shared by the whole process, so the entry must not stay for later tests.
    NamedAssets<SkeletonData>::Clear();
}

TEST(SkeletonDataTest, MalformedDataFailsWithALoggedReason) {
    // Each text breaks one rule: valid JSON, a name, parents listed first, unique bone names, no
    // negative duration, events within the animation (here 2 s in a 1 s one), numeric durations
    // and at least one material.
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{ nope", "skeleton data bad"},
        {R"({"bones":[]})", "no \"name\""},
        {R"({"name":"a","bones":[{"name":"b","parent":"c"}]})", "parent \"c\" is not listed before it"},
        {R"({"name":"a","bones":[{"name":"b"},{"name":"b"}]})", "listed twice"},
        {R"({"name":"a","animations":[{"name":"x","duration":-1}]})", "negative duration"},
        {R"({"name":"a","animations":[{"name":"x","duration":1,"events":[{"name":"e","time":2}]}]})",
         "outside the animation"},
        {R"({"name":"a","animations":[{"name":"x","duration":"long"}]})", "is not a number"},
        {R"({"name":"a","materials":0})", "below 1"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::LogCapture log;
        EXPECT_EQ(SkeletonData::Parse(c.text, 1, "bad"), nullptr);
        // Exactly one error: parsing gives a single reason and adds no follow-up messages.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.reason), std::string::npos) << log.Errors()[0];
    }
}

TEST(SkeletonDataTest, ShippedSampleLoadsWithScale) {
    BuiltinResources res(std::string(CLIENT_SOURCE_DIR) + "/res");
    auto asset = res.Load("Anim/sample");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->kind, AssetKind::Skeleton);
    auto d = SkeletonData::Parse(asset->data, 0.01f, "Anim/sample");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->name, "sample");
    ASSERT_TRUE(d->FindAnimation("Attack01"));
    // Scale applies to lengths, not times: the duration stays 0.5 s, while a body offset of 50
    // becomes 0.5 and a width of 200 becomes 2.
    EXPECT_FLOAT_EQ(d->FindAnimation("Attack01")->duration, 0.5f);
    EXPECT_FLOAT_EQ(d->bones[size_t(d->FindBone("body"))].y, 0.5f);
    EXPECT_FLOAT_EQ(d->size.x, 2.0f);
}

} // namespace
