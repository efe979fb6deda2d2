/*
 * Exercises the services that Lua scripts call to change widgets, read texts and run further
 * scripts, first from C++ and then through the global table that scripts see. Assets come from a
 * shipped folder made for the test, either as built-in text files or as bundles. Script texts
 * taken from bundles must also carry a signature that checks against the publisher key set by the
 * fixture. Failures come back as an empty value, a log line or a script error, depending on the
 * call.
 */
#include "ScriptFixture.h"

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "support/LogCapture.h"
#include "support/StartupGame.h"
#include "ui/script/ScriptCallTool.h"

using plat::AssetKind;

namespace {

class ScriptCallToolTest : public ScriptUiTest {
protected:
    // The bundles are written under lower-case folders, while the tests ask for "Atlas/t2.ab" with
    // a capital. The files have to exist before the first load, so they are written here along
    // with the widgets.
    ScriptCallToolTest() {
        testsupport::WriteBundle(Shipped() / "AssetBundle/atlas/t2.ab", {{"t2", AssetKind::Atlas, "{}"}});
        testsupport::WriteBundle(Shipped() / "AssetBundle/t2/duishouxinxitiao.ab",
                                 {{"duishouxinxitiao", AssetKind::Texture, "png"}});
        Builtin("Text/plain", "plain text");
        sprite = runtime().Create("sprite")->AddComponent<plat::UISprite>();
        texture = runtime().Create("texture")->AddComponent<plat::UITexture>();
    }
    plat::UISprite* sprite = nullptr;
    plat::UITexture* texture = nullptr;
};

TEST_F(ScriptCallToolTest, ChangeSpriteLoadsTheAtlasOnlyForARealBundlePath) {
    // The atlas is left alone for "null" and for an empty path. Any other path replaces it, even
    // when nothing usable is found, in which case the sprite ends up with no atlas instead of the
    // old one. The sprite name changes in all five cases.
    struct Case {
        const char* abName;
        const char* atlasAfter;
    } cases[] = {
        {"Atlas/t2.ab", "t2"}, // the bundle's atlas
        {"null", "old"},       // only the name changes
        {"", "old"},
        {"Text/plain", ""},    // loaded, but no atlas: the sprite has none
        {"Nowhere/x.ab", ""},
    };
    for (const Case& c : cases) {
        sprite->SetAtlas("old");
        sprite->SetSpriteName("before");
        // The third argument has no effect on the outcome: the atlas is found from the bundle path
        // although the name given here matches no asset.
        ScriptCallTool::ChangeSprite(sprite, c.abName, "ignored", "BOSSjianbian");
        EXPECT_EQ(sprite->atlas(), c.atlasAfter) << c.abName;
        EXPECT_EQ(sprite->spriteName(), "BOSSjianbian") << c.abName;
    }
}

TEST_F(ScriptCallToolTest, ChangeTextureSetsTheSizeOnlyForAWidthOtherThanZero) {
    texture->SetDimensions(30, 40);
    // A width of 0 means "keep the size", so the widget stays 30 by 40 while its picture changes.
    ScriptCallTool::ChangeTexture(texture, "t2/duishouxinxitiao.ab", "ignored", 0, 0);
    EXPECT_EQ(texture->texture(), "duishouxinxitiao");
    EXPECT_EQ(texture->width(), 30);
    EXPECT_EQ(texture->height(), 40);

    // The ".ab" ending may be left out, as the same bundle is found without it. The non-zero width
    // makes both dimensions apply.
    ScriptCallTool::ChangeTexture(texture, "t2/duishouxinxitiao", "", 120, 80);
    EXPECT_EQ(texture->texture(), "duishouxinxitiao");
    EXPECT_EQ(texture->width(), 120);
    EXPECT_EQ(texture->height(), 80);

    ScriptCallTool::ChangeTexture(texture, "Text/plain", "", 0, 0); // no picture: none shown
    EXPECT_EQ(texture->texture(), "");

    testsupport::LogCapture log;
    // A null widget is reported in the log and the call returns, so a script that lost its widget
    // does not bring the game down.
    ScriptCallTool::ChangeTexture(nullptr, "t2/duishouxinxitiao", "", 0, 0);
    ScriptCallTool::ChangeSprite(nullptr, "Atlas/t2.ab", "", "x");
    EXPECT_TRUE(log.Contains("ChangeTexture: no texture widget"));
    EXPECT_TRUE(log.Contains("ChangeSprite: no sprite"));
}

TEST_F(ScriptCallToolTest, GetTextAnswersTextAssetsOnly) {
    Bundle("lua/panel.ab", "panel", "from bundle");
    // The second argument is not needed to find a built-in text, and it may be omitted for a
    // bundle too. "Lua/panel" and "Lua/panel.ab" lead to one bundle.
    EXPECT_EQ(ScriptCallTool::GetText("Text/plain", "unused"), "plain text");
    EXPECT_EQ(ScriptCallTool::GetText("Lua/panel.ab", "panel"), "from bundle");
    EXPECT_EQ(ScriptCallTool::GetText("Lua/panel"), "from bundle"); // the same bundle
    // The bundle exists but holds an atlas, so it gives the same empty answer as a path where
    // nothing is found.
    EXPECT_EQ(ScriptCallTool::GetText("Atlas/t2.ab"), std::nullopt);
    EXPECT_EQ(ScriptCallTool::GetText("Nowhere"), std::nullopt);
}

TEST_F(ScriptCallToolTest, ScriptTextsFromBundlesNeedThePublishersSignature) {
    // Built-in scripts are accepted without a signature, as this one has none. When a bundle and a
    // built-in text share a path, as with "Lua/both", the bundle's text is used.
    Builtin("Lua/shipped", "shipped = 1");
    Bundle("lua/signed.ab", "signed", "signed = 1");
    Bundle("lua/unsigned.ab", "unsigned", "unsigned = 1", /*sign=*/false);
    Builtin("Lua/both", "from builtin");
    Bundle("lua/both.ab", "both", "from bundle");

    testsupport::LogCapture log;
    EXPECT_EQ(ScriptCallTool::GetScriptText("Lua/shipped"), "shipped = 1");
    EXPECT_EQ(ScriptCallTool::GetScriptText("Lua/signed.ab"), "signed = 1");
    EXPECT_EQ(ScriptCallTool::GetScriptText("Lua/both"), "from bundle");
    // A refused script gives no text at all, and the log names the path as it was asked for.
    EXPECT_EQ(ScriptCallTool::GetScriptText("Lua/unsigned"), std::nullopt);
    EXPECT_TRUE(log.Contains("script refused, its signature does not check: Lua/unsigned"));

    // Signed by someone else, or a text changed after signing.
    auto stranger = *plat::Crypto::Ed25519GenerateKey();
    // This signature matches the text, but it was made with a key other than the publisher's, so
    // it must not be enough.
    testsupport::WriteBundle(Shipped() / "AssetBundle/lua/forged.ab",
                             {{"forged", AssetKind::Text, "forged = 2"},
                              {"forged.sig", AssetKind::Bytes, *plat::Crypto::Ed25519Sign(stranger.privateKey, "forged = 2")}});
    // Here the publisher's key is the right one, but it signed "changed = 1" while the bundle
    // holds "changed = 2". The signature covers the exact text, so a change of one character is
    // refused.
    testsupport::WriteBundle(Shipped() / "AssetBundle/lua/changed.ab",
                             {{"changed", AssetKind::Text, "changed = 2"},
                              {"changed.sig", AssetKind::Bytes, *plat::Crypto::Ed25519Sign(key.privateKey, "changed = 1")}});
    EXPECT_EQ(ScriptCallTool::GetScriptText("Lua/forged"), std::nullopt);
    EXPECT_EQ(ScriptCallTool::GetScriptText("Lua/changed"), std::nullopt);
}

TEST_F(ScriptCallToolTest, DoLuaScriptRunsInTheGlobalsAndHandsErrorsBack) {
    plat::ScriptResult ok = ScriptCallTool::DoLuaScript("doLuaScriptValue = 'set'");
    EXPECT_TRUE(ok.ok);
    // The script assigned without "local", so the value lands in the globals and can be read after
    // the chunk has ended.
    EXPECT_EQ(GlobalText("doLuaScriptValue"), "set");

    testsupport::LogCapture log;
    // The newline puts the error call on the second line of the chunk, which is where the 2 in
    // "chunk:2: boom" comes from. Text that does not compile is handed back as a failed result in
    // the same way.
    plat::ScriptResult bad = ScriptCallTool::DoLuaScript("local x = 1\nerror('boom')");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("chunk:2: boom"), std::string::npos) << bad.error;
    EXPECT_FALSE(ScriptCallTool::DoLuaScript("this is not lua").ok);

    // Called from a script, the failure is raised in that script, where pcall can catch it.
    ASSERT_TRUE(ScriptCallTool::DoLuaScript(R"lua(
        local ok, err = pcall(ScriptCallTool.DoLuaScript, "error('inner')")
        nestedError = ok and 'none' or err)lua").ok);
    // The inner chunk has a single line, hence "chunk:1". The outer script itself succeeds because
    // pcall caught the error, so the message has to travel out through a global.
    EXPECT_NE(GlobalText("nestedError").find("chunk:1: inner"), std::string::npos) << GlobalText("nestedError");
}

TEST_F(ScriptCallToolTest, ScriptsReachTheServicesThroughTheGlobalTable) {
    sprite->SetAtlas("old");
    texture->SetDimensions(30, 40);
    // Widgets are handed to Lua as object references, the form in which the services take them
    // back and check their type and whether they still live.
    Lua().SetField(Lua().Globals(), "testSprite", plat::ScriptValue(plat::ObjRef(sprite)));
    Lua().SetField(Lua().Globals(), "testTexture", plat::ScriptValue(plat::ObjRef(texture)));
    ASSERT_TRUE(ScriptCallTool::DoLuaScript(R"lua(
        ScriptCallTool.ChangeSprite(testSprite, "Atlas/t2.ab", "t2", "BOSSjianbian")
        ScriptCallTool.ChangeTexture(testTexture, "t2/duishouxinxitiao.ab", "duishouxinxitiao", 64, 32)
        scriptText = ScriptCallTool.GetText("Text/plain", "plain")
        noText = ScriptCallTool.GetText("Nowhere", "x") == nil
        local ok, err = pcall(ScriptCallTool.ChangeSprite, testTexture, "null", "", "x")
        wrongWidget = err)lua").ok);
    // These results match the direct C++ calls, which shows that the arguments arrive in the same
    // order through the script table.
    EXPECT_EQ(sprite->atlas(), "t2");
    EXPECT_EQ(sprite->spriteName(), "BOSSjianbian");
    EXPECT_EQ(texture->texture(), "duishouxinxitiao");
    EXPECT_EQ(texture->width(), 64);
    EXPECT_EQ(texture->height(), 32);
    EXPECT_EQ(GlobalText("scriptText"), "plain text");
    // An empty answer from GetText arrives in Lua as nil, so a script can compare against nil to
    // see that there is no such text.
    EXPECT_EQ(Global("noText"), plat::ScriptValue(true));
    // The script passed a texture where a sprite belongs. That raises a script error naming the
    // call, which pcall turned into the text checked here.
    EXPECT_NE(GlobalText("wrongWidget").find("ChangeSprite: the first argument is no live UISprite"), std::string::npos);
}

} // namespace
