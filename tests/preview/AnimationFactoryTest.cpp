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

using plat::GameObject;

namespace {

// Stands in for the model animation component, which lives in another layer.
class FakeAnimationCode : public plat::Component {
public:
    static constexpr const char* kTypeName = "AnimationCode";
    const char* TypeName() const override { return kTypeName; }
    std::unique_ptr<Component> NewInstance() const override { return std::make_unique<FakeAnimationCode>(); }
};

// The shipped box models of res/Model.
class AnimationFactoryTest : public ::testing::Test, public testsupport::TestGame {
protected:
    AnimationFactoryTest() : folders(std::string(CLIENT_SOURCE_DIR) + "/res", dataDir()) {
        localStorage::Install(&folders);
        plat::RegisterPlatformComponents();
    }
    ~AnimationFactoryTest() override {
        localStorage::Install(nullptr);
        AssetSource::Install({});
    }
    plat::Folders folders;
    testsupport::LogCapture log;
};

TEST_F(AnimationFactoryTest, ModelsComeWithClipsAndTheAnimationComponentWhenRegistered) {
    plat::ComponentRegistry::Global().Register("AnimationCode", [] { return std::unique_ptr<plat::Component>(); });
    GameObject* bare = AnimationFactory::GetMonsterAnimationModel(1);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->GetComponent<plat::ClipAnimation>()->HasClip("Attack01"));
    EXPECT_TRUE(log.Contains("AnimationCode")); // nobody provides it yet: said, model still made

    plat::ComponentRegistry::Global().Register<FakeAnimationCode>();
    GameObject* role = AnimationFactory::GetRoleAnimationModel(2);
    ASSERT_NE(role, nullptr);
    EXPECT_NE(role->GetComponent<FakeAnimationCode>(), nullptr);
    plat::ComponentRegistry::Global().Register("AnimationCode", [] { return std::unique_ptr<plat::Component>(); });

    EXPECT_EQ(AnimationFactory::GetMonsterAnimationModel(99), nullptr);
}

TEST_F(AnimationFactoryTest, CreateMonsterTakesTheLayerFacesBackAndSitsUnderTheParent) {
    GameObject* holder = runtime().Create("holder");
    holder->SetLayer(9);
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
