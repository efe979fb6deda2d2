/*
 * Checks armatures built from JSON through the shared factory: loop counts, events, scale,
 * materials and what removing the data does to armatures already built. Each test loads the data,
 * builds a component in the test runtime and steps frames for time to pass. The factory is one
 * instance for the whole process, so the fixture empties it before and after each test to keep
 * data from leaking between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

using namespace plat;

namespace {

// A power of two, so 32 steps make exactly the 0.5 s of the test animation.
constexpr double kStep = 1.0 / 64;

const char* kBoom = R"({
  "name": "boom", "materials": 2,
  "bones": [ { "name": "root" }, { "name": "flame", "parent": "root", "x": 100, "y": 200 } ],
  "animations": [ { "name": "boom", "duration": 0.5, "playTimes": 1,
                    "events": [ { "name": "spark", "time": 0.25 } ] } ] })";

class ArmatureFixture : public ::testing::Test, public testsupport::TestGame {
protected:
    void SetUp() override { factory.Clear(); }
    void TearDown() override { factory.Clear(); }
    // Runs whole frames, rounding up: 0.6 s takes 39 of them. The small margin avoids an extra
    // frame when `seconds` lies a rounding error above a multiple of the step.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kStep) Frame(kStep);
    }
    ArmatureFactory& factory = ArmatureFactory::Instance();
};

TEST_F(ArmatureFixture, PlayCountsCompleteAfterTheirLoops) {
    ASSERT_TRUE(factory.LoadSkeletonData(kBoom, 0.01f, "", "DragonEffects/boom_ske"));
    struct Case {
        int playTimes;
        double run;
        int loops;
        bool completed;
    } cases[] = {
        {-1, 0.5, 1, true},  // the data's own count: once
        {3, 1.5, 3, true},
        {0, 3.0, 6, false},  // endless
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.playTimes);
        ArmatureComponent* arm = factory.BuildArmatureComponent(runtime(), "boom");
        ASSERT_TRUE(arm);
        std::vector<std::string> seen;
        double completeAt = -1;
        const double t0 = runtime().clock().time;
        // Times are kept relative to the start of this pass, since the clock runs on from one case
        // to the next.
        arm->AddEventListener(ArmatureEventType::Complete, [&](const ArmatureEvent&) {
            completeAt = runtime().clock().time - t0;
            seen.push_back("complete");
        });
        arm->AddEventListener(ArmatureEventType::FrameEvent,
                              [&](const ArmatureEvent& e) { seen.push_back(e.frameEvent->name); });
        ASSERT_TRUE(arm->Play("boom", c.playTimes));
        // Stops one frame short of the end, then runs two more to cross it. For three loops that
        // is 95 frames with the armature still playing, and 97 after, one past the 96 that make
        // 1.5 s.
        Run(c.run - kStep);
        EXPECT_TRUE(arm->isPlaying());
        Run(2 * kStep);
        EXPECT_EQ(arm->currentPlayTimes(), c.loops);
        EXPECT_EQ(arm->isCompleted(), c.completed);
        EXPECT_EQ(arm->isPlaying(), !c.completed);
        if (c.completed) {
            EXPECT_NEAR(completeAt, c.run, kStep);
            EXPECT_EQ(seen.back(), "complete");
            // The spark lies 0.25 s into each 0.5 s loop, so three loops must raise it three
            // times, not once per play.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), "spark"), c.loops);
        }
        // The listeners refer to this pass's locals, so the armature is not kept for the next
        // pass.
        runtime().Destroy(arm->gameObject());
    }
}

TEST_F(ArmatureFixture, DataKeepsItsScaleAndTheArmatureItsMaterials) {
    factory.LoadSkeletonData(kBoom, 0.01f);
    EXPECT_FLOAT_EQ(factory.GetSkeletonDataScale("boom"), 0.01f);
    ArmatureComponent* arm = factory.BuildArmatureComponent(runtime(), "boom", "boom");
    ASSERT_TRUE(arm);
    Bone* flame = arm->FindBone("flame");
    ASSERT_TRUE(flame);
    // The scale given at loading applies to bone offsets: 100 and 200 at 0.01 become 1 and 2.
    EXPECT_FLOAT_EQ(flame->worldX, 1.0f);
    EXPECT_FLOAT_EQ(flame->worldY, 2.0f);
    auto* r = arm->gameObject()->GetComponent<Renderer>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->sharedMaterials().size(), 2u);
    // Frozen by a zero time scale, as an effect is stopped.
    arm->Play("boom", 0);
    arm->timeScale = 0;
    Run(1.0);
    // A stopped clock is not completion: code that waits for isPlaying to turn false would wait
    // for as long as the scale stays zero.
    EXPECT_EQ(arm->currentTime(), 0);
    EXPECT_TRUE(arm->isPlaying());
}

TEST_F(ArmatureFixture, RemovedDataBuildsNoneButLiveArmaturesPlayOn) {
    factory.LoadSkeletonData(kBoom, 0.01f, "", "DragonEffects/boom_ske");
    factory.LoadTextureAtlasData("DragonEffects/boom_tex", 1);
    ArmatureComponent* live = factory.BuildArmatureComponent(runtime(), "boom");
    ASSERT_TRUE(live);
    // An empty name plays "boom", the one animation in the data, and a count of 0 repeats it
    // without end.
    live->Play("", 0);
    factory.RemoveSkeletonData("DragonEffects/boom_ske", true); // by the path it came from
    factory.RemoveTextureAtlasData("DragonEffects/boom_tex", true);
    EXPECT_FALSE(factory.HasTextureAtlasData("DragonEffects/boom_tex"));
    testsupport::LogCapture log;
    EXPECT_EQ(factory.BuildArmatureComponent(runtime(), "boom"), nullptr);
    EXPECT_TRUE(log.Contains("armature boom not found"));
    // Passes the 0.5 s end once, so a loop is finished after the factory has dropped the data.
    Run(0.6);
    EXPECT_EQ(live->currentPlayTimes(), 1);
    EXPECT_EQ(live->lastAnimationName(), "boom");
}

TEST_F(ArmatureFixture, BadTextAndUnknownAnimationAreLogged) {
    testsupport::LogCapture log;
    EXPECT_EQ(factory.LoadSkeletonData("[1,2", 1, "", "DragonEffects/bad_ske"), nullptr);
    // The error carries the source path, as text that cannot be parsed has no name to report.
    EXPECT_TRUE(log.Contains("DragonEffects/bad_ske"));
    factory.LoadSkeletonData(kBoom);
    ArmatureComponent* arm = factory.BuildArmatureComponent(runtime(), "boom");
    EXPECT_FALSE(arm->Play("nope", 1));
    EXPECT_TRUE(log.Contains("no animation \"nope\""));
    EXPECT_FALSE(arm->isPlaying());
}

} // namespace
