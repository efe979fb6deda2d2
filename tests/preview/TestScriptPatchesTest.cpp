/*
 * Checks the script patches that the trial component installs over its own sprite and texture
 * updates. Calling an installer changes no widget by itself; the update method has to be called
 * afterwards, and then the patch acts on the widget. The fixture links a sprite and a texture with
 * known starting values to the trial, and the tests write the resources a patch should find, or
 * leave them out.
 */
#include <gtest/gtest.h>

#include "support/StartupGame.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "preview/Test.h"
#include "ui/script/ScriptCallTool.h"

using plat::AssetKind;
using testsupport::WriteBundle;
using testsupport::WriteFile;

namespace {

// The trial's own start (loader, bus, hot update) is not needed: its object stays inactive and
// the methods are called directly.
class TestScriptPatchesTest : public ::testing::Test {
protected:
    TestScriptPatchesTest() {
        plat::GameObject* obj = game.runtime().Create("test");
        obj->SetActive(false);
        test = obj->AddComponent<::Test>();
        sprite = game.runtime().Create("sp1")->AddComponent<plat::UISprite>();
        texture = game.runtime().Create("texture")->AddComponent<plat::UITexture>();
        test->sp1 = sprite;
        test->texture = texture;
        // The name "old" marks a sprite that no patch has touched.
        sprite->SetAtlas("old");
        sprite->SetSpriteName("old");
        texture->SetDimensions(30, 40);
    }
    // Hooks are shared and would outlive the fixture, so the keys patched by these tests are
    // cleared.
    ~TestScriptPatchesTest() override {
        for (const char* key : {"Test.UpdateSprite", "Test.UpdateTexture", "Test.TestLuaChangeSprite"})
            plat::PatchHooks::Shared().Clear(key);
    }
    // The same atlas name can come from a bundle or from a built-in file. Writing just one of them
    // shows which way a patch loads it.
    void AtlasBundle() { WriteBundle(game.shippedBundles() / "atlas/t2.ab", {{"t2", AssetKind::Atlas, "{}"}}); }
    void BuiltinAtlas() { WriteFile(game.shippedDir() / "Atlas/t2.atlas.json", "{}"); }

    testsupport::StartupGame game;
    ::Test* test = nullptr;
    plat::UISprite* sprite = nullptr;
    plat::UITexture* texture = nullptr;
};

TEST_F(TestScriptPatchesTest, TestLuaPatchShowsTheBuiltInAtlasOnUpdateSprite) {
    AtlasBundle(); // not looked at: the patch loads the built-in resource only
    test->UpdateSprite();
    EXPECT_EQ(sprite->spriteName(), "old");

    test->TestLuaPatch();
    test->UpdateSprite();
    // With no built-in file the atlas ends up empty, yet the sprite name is still set.
    EXPECT_EQ(sprite->atlas(), "");
    EXPECT_EQ(sprite->spriteName(), "BOSSjianbian");

    BuiltinAtlas();
    // The installed patch looks again on each update, so a file that was missing before is found
    // now.
    test->UpdateSprite();
    EXPECT_EQ(sprite->atlas(), "t2");
}

TEST_F(TestScriptPatchesTest, TestLuaChangeSpriteGoesThroughTheResourceManager) {
    AtlasBundle();
    test->TestLuaChangeSprite();
    EXPECT_EQ(sprite->atlas(), "old"); // installed, not run
    test->UpdateSprite();
    EXPECT_EQ(sprite->atlas(), "t2");
    EXPECT_EQ(sprite->spriteName(), "BOSSjianbian");
}

TEST_F(TestScriptPatchesTest, TestLuaChangeTextureKeepsTheWidgetsSize) {
    WriteBundle(game.shippedBundles() / "t2/duishouxinxitiao.ab", {{"duishouxinxitiao", AssetKind::Texture, "png"}});
    test->TestLuaChangeTexture();
    test->UpdateTexture();
    EXPECT_EQ(texture->texture(), "duishouxinxitiao");
    // The size set in the fixture must survive the new texture.
    EXPECT_EQ(texture->width(), 30);
    EXPECT_EQ(texture->height(), 40);
}

TEST_F(TestScriptPatchesTest, TheInstallersAreThemselvesPatchable) {
    AtlasBundle();
    plat::PatchHooks::Shared();
    // The installer is replaced by an empty function, so calling it installs nothing and the
    // update below leaves the sprite as it was.
    ASSERT_TRUE(ScriptCallTool::DoLuaScript("PatchHook('Test.TestLuaChangeSprite', function(self) end)").ok);
    test->TestLuaChangeSprite();
    test->UpdateSprite();
    EXPECT_EQ(sprite->spriteName(), "old");
}

} // namespace
