/*
 * Checks a tween that scrolls a panel by moving its clip offset and its position in opposite
 * directions. The fixture sets up a scroll of -100 over 0.5 s and counts finish calls; the tests
 * start it with PlatForward and drive it by frames.
 */
#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "support/TestGame.h"
#include "ui/widgets/TweenScrollView.h"

using plat::Vec2;
using plat::Vec3;

namespace {

class TweenScrollViewTest : public ::testing::Test, public testsupport::TestGame {
protected:
    TweenScrollViewTest() {
        plat::GameObject* go = runtime().Create("Panel");
        go->SetLocalPosition({5, 5, 0});
        panel = go->AddComponent<plat::UIPanel>();
        tween = go->AddComponent<TweenScrollView>();
        tween->pn = panel;
        Frame(0); // the tween starts, so it takes fixed steps from the next frame
        tween->from = {0, 0};
        tween->to = {0, -100};
        tween->duration = 0.5f;
        tween->SetOnFinished(CallFunction::Keyed(this, 1, [this] { ++finished; }));
    }
    plat::UIPanel* panel = nullptr;
    TweenScrollView* tween = nullptr;
    int finished = 0;
};

TEST_F(TweenScrollViewTest, MovesTheOffsetInEqualFixedStepsAndEndsExactlyAtTheTarget) {
    tween->PlatForward();
    Frame(0.02);
    // 0.5 s holds 25 steps of 0.02 s, so each moves 100 / 25 = 4. The panel goes the other way,
    // from 5 to 9.
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -4); // a twenty-fifth per 0.02 s step
    EXPECT_FLOAT_EQ(panel->gameObject()->localPosition().y, 9);
    Advance(0.6);
    EXPECT_FALSE(tween->start);
    EXPECT_EQ(panel->clipOffset(), Vec2(0, -100));
    EXPECT_EQ(panel->gameObject()->localPosition(), Vec3(5, 105, 0));
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenScrollViewTest, StopLeavesEverythingWhereItIsAndReturnsTheRemainingDistance) {
    tween->PlatForward();
    for (int i = 0; i < 5; ++i) Frame(0.02);
    const Vec2 remaining = tween->Stop();
    // Five steps have covered -20 of the -100, so -80 is left. A stopped tween does not report a
    // finish.
    EXPECT_FLOAT_EQ(remaining.y, -80);
    Advance(1);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -20);
    EXPECT_EQ(finished, 0);

    tween->ResetToBeginning();
    EXPECT_EQ(panel->clipOffset(), Vec2(0, 0));
}

TEST_F(TweenScrollViewTest, AZeroDurationEndsOnTheFirstStep) {
    // A duration of zero leaves no step count to divide by, yet the target and the one finish call
    // must still come.
    tween->duration = 0;
    tween->PlatForward();
    Frame(0.02);
    EXPECT_EQ(panel->clipOffset(), Vec2(0, -100));
    EXPECT_EQ(finished, 1);
}

} // namespace
