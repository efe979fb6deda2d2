/*
 * Runs the preview components inside a full startup game and reads their effects from script
 * globals, shared instances, child objects and the log. Script and template files are written into
 * the game's shipped folders first, then a component is added to an object and a frame is stepped
 * to let it start. The script environment and the patch hooks are shared between tests, so the
 * tests reset the globals they count with and clear the hooks they set.
 */
#include <gtest/gtest.h>

#include "support/StartupGame.h"
#include "core/EventCenter.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/script/ScriptEnv.h"
#include "preview/LuaTestScript.h"
#include "startup/ResourceManager.h"
#include "preview/Test.h"
#include "preview/TestSkeletal.h"
#include "startup/config/StaticDataPool.h"
#include "support/LogCapture.h"

using plat::AssetKind;
using testsupport::WriteBundle;
using testsupport::WriteFile;

namespace {

// Counts runs in a script global; the "or 0" lets it work even where the global has not been set
// yet.
constexpr const char* kCounter = "luaTestScriptRuns = (luaTestScriptRuns or 0) + 1";

// A global that is missing or not a number reads as 0, so a result of 0 means "did not run" only
// because the counter is never set to another type.
double LuaNumber(const char* name) {
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    const plat::ScriptValue v = env.GetField(env.Globals(), name);
    const double* d = std::get_if<double>(&v);
    return d ? *d : 0;
}

class PreviewComponentsTest : public ::testing::Test {
protected:
    // Script globals outlive a test, so the count starts from 0 again here.
    PreviewComponentsTest() { plat::ScriptEnv::Shared().Run("luaTestScriptRuns = 0", "reset"); }
    testsupport::StartupGame game;
    testsupport::LogCapture log;
};

TEST_F(PreviewComponentsTest, LuaTestScriptRunsOnEnableAndAtStartInListOrder) {
    WriteFile(game.shippedDir() / "Test/one.txt", std::string(kCounter) + "\norder = (order or '') .. 'a'");
    WriteFile(game.shippedDir() / "Test/two.txt", "order = (order or '') .. 'b'");
    plat::ScriptEnv::Shared().Run("order = ''", "reset");
    plat::GameObject* obj = game.runtime().Create("lua");
    // Kept inactive until the list is filled; otherwise the component would be enabled with no
    // scripts to run.
    obj->SetActive(false);
    auto* runner = obj->AddComponent<LuaTestScript>();
    runner->scripts = {"Test/one", "Test/two"};
    obj->SetActive(true);
    game.Frame();
    // Only the first script counts, so 2 means two passes over the list. Each pass appends "a" and
    // then "b", which gives "abab".
    EXPECT_EQ(LuaNumber("luaTestScriptRuns"), 2); // enabled, then started
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    EXPECT_EQ(std::get<std::string>(env.GetField(env.Globals(), "order")), "abab");

    obj->SetActive(false);
    obj->SetActive(true);
    // Enabling again makes one more pass at once, without a frame; the start does not come a
    // second time.
    EXPECT_EQ(LuaNumber("luaTestScriptRuns"), 3);
}

TEST_F(PreviewComponentsTest, LuaTestScriptRefusesAnUnsignedBundledScript) {
    WriteBundle(game.shippedBundles() / "test/evil.ab", {{"evil", AssetKind::Text, kCounter}});
    plat::GameObject* obj = game.runtime().Create("lua");
    obj->SetActive(false);
    obj->AddComponent<LuaTestScript>()->scripts = {"Test/evil"};
    obj->SetActive(true);
    game.Frame();
    // Enabling and starting both had their chance to run the script, and a single run would have
    // made this 1.
    EXPECT_EQ(LuaNumber("luaTestScriptRuns"), 0);
}

TEST_F(PreviewComponentsTest, TestBringsUpLoaderBusAndScriptBridge) {
    EventCenter* before = EventCenter::instance;
    plat::GameObject* obj = game.runtime().Create("test");
    // Inside a fixture plain Test means the base class of the test library, so the component needs
    // the leading colons.
    auto* test = obj->AddComponent<::Test>();
    game.Frame();
    EXPECT_EQ(ResourceManager::instance, obj->GetComponent<ResourceManager>());
    ASSERT_NE(EventCenter::instance, nullptr);
    EXPECT_NE(EventCenter::instance, before);
    EXPECT_TRUE(log.Contains("sasdas")); // the script reached the shared instance
    EventCenter* made = EventCenter::instance;
    (void)test;
    game.runtime().Destroy(obj);
    game.Frame();
    // The old pointer is compared but not followed, since the bus may already be gone.
    EXPECT_NE(EventCenter::instance, made); // no dangling bus once the trial is gone
}

TEST_F(PreviewComponentsTest, TestRunsItsFiveTrialsInOrderAtStart) {
    const char* const steps[] = {"InstanceTest", "TestLuaTemplate", "UpdateSprite", "UpdateTexture",
                                 "TestSkeletalViews"};
    plat::PatchHooks& hooks = plat::PatchHooks::Shared();
    plat::ScriptEnv& env = plat::ScriptEnv::Shared();
    env.Run("trialOrder = ''", "reset");
    // Each trial is replaced by a function that appends its name and a comma, so the order shows
    // up in one string and none of the real trials runs.
    for (const char* step : steps)
        env.Run(std::string("PatchHook('Test.") + step + "', function(self) trialOrder = trialOrder .. '" + step +
                    ",' end)",
                "patch");
    plat::GameObject* obj = game.runtime().Create("test");
    obj->AddComponent<::Test>();
    game.Frame();
    EXPECT_EQ(std::get<std::string>(env.GetField(env.Globals(), "trialOrder")),
              "InstanceTest,TestLuaTemplate,UpdateSprite,UpdateTexture,TestSkeletalViews,");
    // The hooks are shared, and one left behind would replace the trial in later tests too.
    for (const char* step : steps) hooks.Clear(std::string("Test.") + step);
}

TEST_F(PreviewComponentsTest, TemplateTrialsCopyTheBundledTemplateUnderTheObject) {
    // The template stands at 5, 5 on purpose: a copy found at 0 shows that its position was reset
    // under the parent.
    const std::string proto = R"({ "format": 1, "root": { "name": "test2", "pos": [5, 5, 0] } })";
    WriteBundle(game.shippedBundles() / "test2.ab", {{"test2", AssetKind::Template, proto}});
    plat::GameObject* obj = game.runtime().Create("test");
    obj->AddComponent<::Test>();
    game.Frame(); // the script trial makes one copy
    ASSERT_EQ(obj->childCount(), 1u);
    // The direct call makes the second copy, so the loop below holds the script's way and the C++
    // way to the same result.
    obj->GetComponent<::Test>()->TestCsTemplate();
    ASSERT_EQ(obj->childCount(), 2u);
    for (const auto& child : obj->children()) {
        EXPECT_EQ(child->name(), "test2");
        EXPECT_EQ(child->localPosition().x, 0);
        EXPECT_EQ(child->localScale().x, 1);
    }
}

TEST_F(PreviewComponentsTest, UpdateSpriteIsAPatchTarget) {
    // The result is dropped: the call makes sure that the shared hooks exist before a script uses
    // PatchHook.
    plat::PatchHooks::Shared();
    plat::ScriptEnv::Shared().Run("PatchHook('Test.UpdateSprite', function(self) patchedSprite = 1 end)", "patch");
    plat::GameObject* obj = game.runtime().Create("test");
    obj->AddComponent<::Test>();
    game.Frame();
    EXPECT_EQ(LuaNumber("patchedSprite"), 1);
    plat::PatchHooks::Shared().Clear("Test.UpdateSprite");
}

TEST_F(PreviewComponentsTest, TestSkeletalMakesItsLoaderAndTables) {
    plat::GameObject* obj = game.runtime().Create("skeletal");
    obj->AddComponent<TestSkeletal>();
    game.Frame();
    EXPECT_NE(ResourceManager::instance, nullptr);
    EXPECT_EQ(obj->GetComponent<ResourceManager>(), nullptr); // a plain object, not in the scene
    EXPECT_NE(StaticDataPool::instance, nullptr);
    game.runtime().Destroy(obj);
    game.Frame();
}

} // namespace
