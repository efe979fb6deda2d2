/*
 * Checks the tweens that roll a number up in a label, move an object, shift a panel's clip offset,
 * and run a group of tweens together. The tests either run frames or call Sample and Finish
 * directly, then compare the text or position with worked-out values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "support/TestGame.h"
#include "ui/widgets/MeTweenPostion.h"
#include "ui/widgets/TweenController.h"
#include "ui/widgets/TweenNumber.h"
#include "ui/widgets/TweenOffset.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

namespace {

class TweensTest : public ::testing::Test, public testsupport::TestGame {
protected:
    plat::UILabel* Label() { return runtime().Create("Number")->AddComponent<plat::UILabel>(); }
};

TEST_F(TweensTest, ANumberRollsUpByOneStepAtATimeAndStopsAtItsTarget) {
    plat::UILabel* label = Label();
    TweenNumber::Begin(label, 100, 130);
    EXPECT_EQ(label->text(), "100");
    std::vector<int> shown;
    for (int i = 0; i < 30; ++i) { // 1.5 s
        Frame(0.05);
        // The plain start value stays until the first step; from then on the text carries a plus
        // sign. Going from 101 to 130 one at a time takes 30 values, so all 30 frames of the loop
        // must show a new one.
        if (label->text() != "100") {
            ASSERT_EQ(label->text()[0], '+');
            shown.push_back(std::stoi(label->text().substr(1)));
        }
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 101);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i], shown[i - 1] + 1);
    Advance(1);
    EXPECT_EQ(label->text(), "+130");
    EXPECT_EQ(shown.back(), 130);
    // A slow frame takes several steps at once, never past the target.
    TweenNumber::Begin(label, 10, 13);
    Frame(5);
    EXPECT_EQ(label->text(), "+13");
}

TEST_F(TweensTest, ANumberNeverCountsDown) {
    plat::UILabel* label = Label();
    // An end below the start and an end equal to it both leave the text alone, without even the
    // plus sign.
    for (int end : {100, 130}) {
        TweenNumber::Begin(label, 130, end);
        Advance(2);
        EXPECT_EQ(label->text(), "130") << end;
    }
}

TEST_F(TweensTest, AControllerSpansItsLatestTweenAndDrivesThemAll) {
    auto root = GameObject::NewInert("Group");
    auto* a = root->AddComponent<plat::TweenPosition>();
    a->duration = 0.3f;
    a->to = {10, 0, 0};
    GameObject* child = root->AddChild(GameObject::NewInert("Child"));
    auto* b = child->AddComponent<plat::TweenPosition>();
    b->delay = 0.2f;
    b->duration = 0.5f;
    b->to = {0, 20, 0};
    // Both tweens are switched off, so that it is the controller that sets them going.
    a->SetEnabled(false);
    b->SetEnabled(false);
    auto* c = root->AddComponent<TweenController>();
    c->tws = {plat::Ref<plat::Tween>(a), plat::Ref<plat::Tween>(b)};
    // Adopt takes ownership and leaves root empty, so everything after this goes through the
    // returned object.
    GameObject* live = runtime().Adopt(std::move(root));
    auto* ctl = live->GetComponent<TweenController>();
    // The span is the largest delay plus duration: 0 + 0.3 for the first tween and 0.2 + 0.5 = 0.7
    // for the second.
    EXPECT_FLOAT_EQ(ctl->GetDuration(), 0.7f);
    ctl->PlayForward();
    ctl->Finish();
    EXPECT_EQ(live->localPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(live->GetChild(0)->localPosition(), Vec3(0, 20, 0));
}

TEST_F(TweensTest, OwnPositionTweenWritesLocalOrWorldPositions) {
    GameObject* parent = runtime().Create("Parent");
    parent->SetLocalPosition({100, 0, 0});
    GameObject* go = runtime().Create("Moved", parent);
    auto* tw = go->AddComponent<MeTweenPostion>();
    // Kept off so that only the Sample calls below move the object.
    tw->SetEnabled(false);
    tw->from = {0, 0, 0};
    tw->to = {10, 20, 0};
    tw->Sample(0.5f, false);
    EXPECT_EQ(go->localPosition(), Vec3(5, 10, 0));
    tw->worldSpace = true;
    tw->Sample(1, true);
    // The parent stands at x = 100, so this world position needs a local x of -90. With a parent
    // at the origin the two modes could not be told apart.
    EXPECT_EQ(go->WorldPosition(), Vec3(10, 20, 0));
    EXPECT_EQ(tw->position(), Vec3(10, 20, 0));

    // Begin with no duration lands at once and stops.
    plat::TweenPosition* now = MeTweenPostion::Begin(go, 0, {1, 2, 3});
    // The target is taken as local even though worldSpace was set above; read as a world position
    // it would give a local x of -99.
    EXPECT_EQ(go->localPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(now->enabled());
    plat::TweenPosition* later = MeTweenPostion::Begin(go, 0.5f, {7, 2, 3});
    EXPECT_TRUE(later->enabled());
    Advance(1);
    EXPECT_EQ(go->localPosition(), Vec3(7, 2, 3));
}

TEST_F(TweensTest, AnOffsetTweenMovesInEqualStepsAndEndsWhereItsLastStepLeftIt) {
    GameObject* go = runtime().Create("Panel");
    go->SetLocalPosition({5, 5, 0});
    auto* panel = go->AddComponent<plat::UIPanel>();
    auto* tw = go->AddComponent<TweenOffset>();
    int finished = 0;
    tw->pn = panel;
    tw->SetOnFinished(CallFunction::Keyed(this, 1, [&finished] { ++finished; }));
    Frame(0);
    tw->from = {0, 0};
    tw->to = {0, -100};
    tw->duration = 0.5f;
    tw->PlatForward();
    Frame(0.02);
    EXPECT_FLOAT_EQ(panel->clipOffset().y, -4);
    Advance(1);
    EXPECT_FALSE(tw->start);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(go->localPosition(), Vec3(5, 5, 0)); // the panel itself stays
    // Each step is 4 long, and the tween may stop up to one step away from the target, hence the
    // tolerance just over 4.
    EXPECT_NEAR(panel->clipOffset().y, -100, 4.01); // no snap to the target

    // Shorter than one step: one step of the whole distance, no division by zero.
    tw->from = {0, 0};
    tw->to = {30, 0};
    tw->duration = 0.001f;
    tw->PlatForward();
    // The step is already worked out when the tween starts, before any frame has run. As 0.001 s
    // is less than one step, it is the full 30.
    EXPECT_FLOAT_EQ(tw->delta.x, 30);
    tw->Stop();
    tw->ResetToBeginning();
    // The reset goes back to from, whatever offset the earlier run left behind.
    EXPECT_EQ(panel->clipOffset(), Vec2(0, 0));
}

} // namespace
