/*
 * Checks that the Test component, within its first frame, puts ten hero views under its own object
 * and spreads six animations over them, and that a script hook can take the place of that work.
 * The fixture first copies the sample hero and the view template into the game's shipped folder.
 * Each test then adds the component, runs a frame and inspects the children through Views.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/FeatureRegistry.h"
#include "hero/HeroFeature.h"
#include "hero/view/HeroActiveView.h"
#include "platform/anim/ArmatureComponent.h"
#include "platform/anim/ArmatureFactory.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "platform/templates/ComponentRegistry.h"
#include "preview/Test.h"
#include "support/LogCapture.h"
#include "support/StartupGame.h"

namespace fs = std::filesystem;

namespace {

// The shipped sample hero and its view template in the game's shipped folder.
class TestSkeletalViewsTest : public ::testing::Test {
protected:
    TestSkeletalViewsTest() {
        RegisterHeroFeature(FeaturePhase::Components);
        // The factory is one shared instance, so it is cleared before and after each test to keep
        // its contents from reaching the next one.
        plat::ArmatureFactory::Instance().Clear();
        const fs::path res = fs::path(CLIENT_SOURCE_DIR) / "res";
        const fs::path to = game.shippedDir();
        // The parent folders are made first because fs::copy does not create them.
        fs::create_directories(to / "Heros");
        fs::copy(res / "Heros/hero0001", to / "Heros/hero0001", fs::copy_options::recursive);
        fs::create_directories(to / "UI/BattlePanel");
        fs::copy(res / "UI/BattlePanel/HeroActiveView.json", to / "UI/BattlePanel/HeroActiveView.json");
    }
    ~TestSkeletalViewsTest() override { plat::ArmatureFactory::Instance().Clear(); }

    // Looks at direct children only and keeps their order, which the animation check relies on.
    std::vector<HeroActiveView*> Views(plat::GameObject* obj) {
        std::vector<HeroActiveView*> out;
        for (const auto& child : obj->children())
            if (auto* v = child->GetComponent<HeroActiveView>()) out.push_back(v);
        return out;
    }

    testsupport::StartupGame game;
    testsupport::LogCapture log;
};

TEST_F(TestSkeletalViewsTest, StartScattersTenSampleHeroesThroughTheSixAnimations) {
    plat::GameObject* obj = game.runtime().Create("test");
    // The leading :: is needed: inside a fixture derived from testing::Test, a plain Test would
    // name the gtest class.
    obj->AddComponent<::Test>();
    game.Frame();
    const std::vector<HeroActiveView*> views = Views(obj);
    ASSERT_EQ(views.size(), 10u);
    const char* const order[] = {"Attack01", "Attack02", "BeAttack", "Dead", "Run", "Idle"};
    std::set<std::pair<float, float>> spots;
    for (size_t k = 0; k < views.size(); ++k) {
        SCOPED_TRACE(k);
        const HeroActiveView& v = *views[k];
        const plat::Vec3 p = v.gameObject()->localPosition();
        EXPECT_GE(p.x, -200);
        EXPECT_LE(p.x, 199);
        EXPECT_GE(p.y, -200);
        EXPECT_LE(p.y, 199);
        EXPECT_EQ(p.z, 0);
        // Coordinates are whole numbers, from -200 up to and including 199.
        EXPECT_EQ(p.x, float(int(p.x)));
        spots.insert({p.x, p.y});
        EXPECT_EQ(v.gameObject()->localScale(), (plat::Vec3{1, 1, 1}));
        EXPECT_EQ(v.resName, "hero0001");
        ASSERT_TRUE(v.armature);
        // The order wraps after six: view 6 plays "Attack01" again and view 9, the last, plays
        // "Dead".
        EXPECT_EQ(v.armature->lastAnimationName(), order[k % 6]);
        EXPECT_EQ(v.armature->playTimes(), 100);
    }
    // Positions vary, and two views may share one, so only two distinct spots among the ten are
    // required.
    EXPECT_GT(spots.size(), 1u); // scattered, not stacked
}

TEST_F(TestSkeletalViewsTest, IsAPatchTarget) {
    plat::PatchHooks::Shared();
    plat::ScriptEnv::Shared().Run("PatchHook('Test.TestSkeletalViews', function(self) patchedViews = 1 end)", "patch");
    plat::GameObject* obj = game.runtime().Create("test");
    obj->AddComponent<::Test>();
    game.Frame();
    // The hook runs in place of the method's body, so no views appear and only the script's global
    // is set.
    EXPECT_TRUE(Views(obj).empty());
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    EXPECT_EQ(std::get<double>(env.GetField(env.Globals(), "patchedViews")), 1);
    // Hooks are shared by the whole process; left in place, this one would also empty the view
    // list of a later test.
    plat::PatchHooks::Shared().Clear("Test.TestSkeletalViews");
}

} // namespace
