/*
 * Builds monster and role models from the shipped resources through the factory and checks what
 * comes back: clips, animation state, layer, placement and parent. The fixture installs the
 * resource folders and registers the platform components before a model is asked for, and takes
 * the global installs back at the end. Frames are stepped where a component has to act on its own.
 */
#include <gtest/gtest.h>

#include "preview/AnimationFactory.h"
#include "core/AssetSource.h"
#include "preview/TestAnimation.h"
#include "core/localStorage.h"
#include "platform/device/Folders.h"
#include "platform/render/ClipAnimation.h"
#include "platform/runtime/GameObject.h"
#include "platform/templates/ComponentRegistry.h"
#include "support/LogCapture.h"
#include "support/TestGame.h"
#include "ui/anim/AnimationCode.h"

using plat::GameObject;

namespace {

// The shipped box models of res/Model.
class AnimationFactoryTest : public ::testing::Test, public testsupport::TestGame {
protected:
    // TestGame is a base class and so is ready before the folders member is initialised. The
    // storage gets the address of that member, not ownership of it.
    AnimationFactoryTest() : folders(std::string(CLIENT_SOURCE_DIR) + "/res", dataDir()) {
        localStorage::Install(&folders);
        plat::RegisterPlatformComponents();
    }
    // The storage still points at the folders member here, so it is cleared before that member is
    // destroyed.
    ~AnimationFactoryTest() override {
        localStorage::Install(nullptr);
        AssetSource::Install({});
    }
    plat::Folders folders;
    testsupport::LogCapture log;
};

TEST_F(AnimationFactoryTest, ModelsComeWithClipsAndRunThroughTheirAnimationComponent) {
    GameObject* monster = AnimationFactory::GetMonsterAnimationModel(1);
    ASSERT_NE(monster, nullptr);
    auto* clips = monster->GetComponent<plat::ClipAnimation>();
    auto* code = monster->GetComponent<AnimationCode>();
    ASSERT_NE(code, nullptr);
    EXPECT_FLOAT_EQ(code->attackTime, clips->ClipLength("Attack01"));
    EXPECT_FLOAT_EQ(code->beAttackTime, clips->ClipLength("Damage"));
    EXPECT_EQ(code->nowState, "Run");

    // The shipped clips carry a hit back to the run.
    code->ChangeState("Damage");
    // The extra 0.05 seconds carry the time past the clip's end, where the state goes back to the
    // run.
    Advance(clips->ClipLength("Damage") + 0.05);
    EXPECT_EQ(code->nowState, "Run");
    EXPECT_TRUE(clips->IsPlaying("Run"));

    GameObject* role = AnimationFactory::GetRoleAnimationModel(2);
    ASSERT_NE(role, nullptr);
    EXPECT_NE(role->GetComponent<AnimationCode>(), nullptr);

    // An id without a model gives null and a log line with the model's name, not a failure.
    EXPECT_EQ(AnimationFactory::GetMonsterAnimationModel(99), nullptr);
    EXPECT_TRUE(log.Contains("monster99"));
}

TEST_F(AnimationFactoryTest, CreateMonsterTakesTheLayerFacesBackAndSitsUnderTheParent) {
    GameObject* holder = runtime().Create("holder");
    holder->SetLayer(9);
    // With the holder turned by 30 degrees the monster's own angle has to be 150 to make 180 in
    // the world.
    holder->SetLocalEulerAngles({0, 30, 0});
    holder->SetLocalPosition({100, 0, 0});
    GameObject* m = AnimationFactory::CreateMonster(3, holder, {2, 2, 2}, {1, 2, 3});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->parent(), holder);
    EXPECT_EQ(m->layer(), 9);
    for (const auto& child : m->children()) EXPECT_EQ(child->layer(), 9);
    // Half a turn in the world, whatever the holder's own turn.
    EXPECT_FLOAT_EQ(m->localEulerAngles().y + holder->localEulerAngles().y, 180);
    EXPECT_EQ(m->localScale().x, 2);
    EXPECT_EQ(m->localPosition().z, 3);
}

TEST_F(AnimationFactoryTest, TestAnimationShowsFiveMonsters) {
    GameObject* obj = runtime().Create("preview");
    obj->AddComponent<TestAnimation>();
    Frame();
    for (int i = 1; i <= 5; ++i) EXPECT_NE(runtime().FindRoot("monster" + std::to_string(i)), nullptr) << i;
}

} // namespace
