/*
 * Runs the flicker component for whole frames and checks what it leaves behind: the picture name
 * in the sprite renderer and the position of its own object. The fixture puts both components on
 * one object and links them by hand; a test then only fills the picture list and steps frames.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "preview/Animation2DTest.h"
#include "support/TestGame.h"

namespace {

class Animation2DTestTest : public ::testing::Test, public testsupport::TestGame {
protected:
    Animation2DTestTest() {
        // The generator is shared, so without a fixed seed the draws would depend on the tests
        // that ran before.
        plat::Random::Shared().Seed(7);
        plat::GameObject* obj = runtime().Create("flicker");
        render = obj->AddComponent<plat::SpriteRenderer>();
        flicker = obj->AddComponent<Animation2DTest>();
        flicker->render = render;
    }
    plat::SpriteRenderer* render = nullptr;
    Animation2DTest* flicker = nullptr;
};

TEST_F(Animation2DTestTest, ShowsOneOfTheFirstFourPicturesInsideTheSquareEachFrame) {
    flicker->animations = {"a", "b", "c", "d", "never"};
    std::set<std::string> shown;
    std::set<float> xs;
    for (int i = 0; i < 200; ++i) {
        Frame();
        shown.insert(render->sprite);
        const plat::Vec3 p = flicker->gameObject()->localPosition();
        ASSERT_GE(p.x, -4.0f);
        ASSERT_LE(p.x, 3.92f + 1e-5f);
        ASSERT_GE(p.y, -4.0f);
        ASSERT_LE(p.y, 3.92f + 1e-5f);
        EXPECT_EQ(p.z, 0.0f);
        xs.insert(p.x);
    }
    // The fifth name is in the list but must not come up: the draw stops at four.
    EXPECT_EQ(shown, (std::set<std::string>{"a", "b", "c", "d"}));
    EXPECT_GT(xs.size(), 20u); // it really moves
}

TEST_F(Animation2DTestTest, FewerThanFourPicturesDrawsAmongThoseThereAre) {
    flicker->animations = {"only"};
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(render->sprite, "only");
    flicker->animations.clear();
    Frame(); // nothing to show: it still moves and does not fail
    EXPECT_EQ(render->sprite, "only");
}

} // namespace
