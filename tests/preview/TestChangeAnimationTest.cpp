/*
 * Puts three clips and the clip changer on one model and checks which clip shows over time and
 * after key releases. Tests advance the game clock and then ask for the enabled clip with the
 * greatest weight, because two clips can be enabled at once during a change.
 */
#include <gtest/gtest.h>

#include "preview/TestChangeAnimation.h"
#include "platform/render/ClipAnimation.h"
#include "platform/runtime/GameObject.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"

namespace {

class TestChangeAnimationTest : public ::testing::Test, public testsupport::TestGame {
protected:
    TestChangeAnimationTest() {
        plat::GameObject* model = runtime().Create("monster1");
        anim = model->AddComponent<plat::ClipAnimation>();
        anim->AddClip("walk", 1.0f, true);
        anim->AddClip("run", 0.5f, true);
        anim->AddClip("qinna_a", 1.25f, true);
        changer = model->AddComponent<TestChangeAnimation>();
    }
    // The clip the model mostly shows.
    std::string Showing() {
        std::string best;
        // Starting below zero lets an enabled clip of weight 0 count too. On a tie the earlier
        // name stays, and with no clip enabled the result is empty.
        float weight = -1;
        for (const char* name : {"walk", "run", "qinna_a"}) {
            const plat::AnimationState* s = anim->GetState(name);
            if (s && s->enabled && s->weight > weight) {
                weight = s->weight;
                best = name;
            }
        }
        return best;
    }

    testsupport::LogCapture log;
    plat::ClipAnimation* anim = nullptr;
    TestChangeAnimation* changer = nullptr;
};

TEST_F(TestChangeAnimationTest, LogsTheClipsThenRunsAndChangesEveryTwoSeconds) {
    Frame();
    for (const char* line : {"walk:1", "run:0.5", "qinna_a:1.25"}) EXPECT_TRUE(log.Contains(line)) << line;
    std::vector<std::string> shown;
    // Samples fall near 1.5, 3.5, 5.5 and 7.5 seconds while the changes are due near 2, 4 and 6,
    // so none is taken in the middle of a change.
    Advance(1.5);
    shown.push_back(Showing());
    for (int i = 0; i < 3; ++i) {
        Advance(2.0);
        shown.push_back(Showing());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"run", "walk", "qinna_a", "run"}));
}

TEST_F(TestChangeAnimationTest, ReleasedKeysSwitchClipsByHand) {
    changer->waitTime = 1000; // no automatic change during the test
    Advance(0.5);
    ASSERT_EQ(Showing(), "run");
    // No key asks for the clip already showing, so each release has a visible effect.
    for (auto [key, clip] : {std::pair{"w", "qinna_a"}, {"s", "walk"}, {"a", "run"}, {"w", "qinna_a"}}) {
        const std::string before = Showing();
        runtime().input().PressKey(key);
        Frame();
        EXPECT_EQ(Showing(), before) << "a press alone changes nothing";
        runtime().input().ReleaseKey(key);
        Advance(0.5);
        EXPECT_EQ(Showing(), clip) << key;
    }
}

} // namespace
