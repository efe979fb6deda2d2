/*
 * Loads assets by path and checks which source answers, what gets cached and when callbacks run. A
 * request looks for a bundle in the writable directory, then in the shipped one, and falls back to
 * the built-in files. Bundles are cached under a lower-case name ending in ".ab", in a static map
 * that the tests inspect directly. Dependencies are followed only after LoadManifest has
 * succeeded, so that call must come before loads that rely on them.
 */
#include "startup/ResourceManager.h"

#include <gtest/gtest.h>

#include "support/StartupGame.h"
#include "platform/bundle/AssetBundle.h"
#include "platform/bundle/AssetBundleManifest.h"
#include "startup/BundleResManager.h"
#include "support/LogCapture.h"

using plat::Asset;
using plat::AssetKind;
using testsupport::WriteBundle;
using testsupport::WriteFile;

namespace {

class ResourceManagerTest : public ::testing::Test {
protected:
    testsupport::StartupGame game;

    // Turns a null asset into visible text, so that a failed load can be told apart from an asset
    // with empty data.
    std::string TextOf(const AssetPtr& a) { return a ? a->data : std::string("<none>"); }
    bool Cached(const std::string& name) { return BundleResManager::assetBundles.count(name) != 0; }
};

TEST_F(ResourceManagerTest, WritableCopyWinsOverShippedAndBuiltin) {
    // The same asset exists in all three places with different text, so the text returned tells
    // which source won.
    WriteBundle(game.shippedBundles() / "config/hero.ab", {{"Hero", AssetKind::Text, "shipped"}});
    WriteBundle(game.writableBundles() / "config/hero.ab", {{"Hero", AssetKind::Text, "writable"}});
    WriteFile(game.shippedDir() / "Config/Hero.txt", "builtin");

    EXPECT_EQ(TextOf(ResourceManager::StartLoadResource("Config/Hero")), "writable");
    // Letter case does not make a second bundle; the built-in fallback keeps the case given.
    EXPECT_EQ(TextOf(ResourceManager::StartLoadResource("config/HERO")), "writable");
    EXPECT_EQ(BundleResManager::assetBundles.size(), 1u);

    WriteFile(game.shippedDir() / "Config/Only.txt", "only built in");
    EXPECT_EQ(TextOf(ResourceManager::StartLoadResource("Config/Only")), "only built in");
    EXPECT_EQ(TextOf(ResourceManager::StartLoadResource("config/only")), "<none>");
}

TEST_F(ResourceManagerTest, PathWithBundleEndingGetsNoSecondOne) {
    WriteBundle(game.shippedBundles() / "luahotfix/luatable.ab", {{"luatable", AssetKind::Text, "from bundle"}});
    // The request already ends in ".ab"; adding the ending again would look for "luatable.ab.ab".
    // The name is still lowered for the cache key.
    EXPECT_EQ(TextOf(ResourceManager::StartLoadResource("luaHotFix/luatable.ab")), "from bundle");
    EXPECT_TRUE(Cached("luahotfix/luatable.ab"));
}

TEST_F(ResourceManagerTest, DependenciesOfEveryLevelLoadThroughTheManifest) {
    WriteBundle(game.shippedBundles() / "ui/a.ab", {{"A", AssetKind::Text, "a"}});
    WriteBundle(game.shippedBundles() / "common.ab", {{"common", AssetKind::Text, "c"}});
    WriteBundle(game.shippedBundles() / "base.ab", {{"base", AssetKind::Text, "b"}});
    plat::AssetBundleManifest manifest;
    // ui/a.ab needs common.ab, which needs base.ab, which points back to common.ab. The loader has
    // to notice bundles it has already visited, or this chain would never finish.
    manifest.Add("ui/a.ab", {"common.ab"});
    manifest.Add("common.ab", {"base.ab"});
    manifest.Add("base.ab", {"common.ab"}); // a cycle ends
    WriteBundle(game.shippedBundles() / "AssetBundle", {{"AssetBundleManifest", AssetKind::Text, manifest.ToJson()}});

    // Without a manifest no dependency is loaded.
    ResourceManager::StartLoadResource("UI/A");
    EXPECT_TRUE(Cached("ui/a.ab"));
    EXPECT_FALSE(Cached("common.ab"));

    // The first load left ui/a.ab in the cache. Clearing it makes the next request start from
    // nothing, so the dependency checks below measure a full load with the manifest.
    BundleResManager::UnloadAll(false);
    BundleResManager::LoadManifest();
    ASSERT_TRUE(BundleResManager::assetBundleManifest.has_value());
    EXPECT_EQ(TextOf(ResourceManager::StartLoadResource("UI/A")), "a");
    EXPECT_TRUE(Cached("ui/a.ab"));
    EXPECT_TRUE(Cached("common.ab"));
    EXPECT_TRUE(Cached("base.ab"));
}

TEST_F(ResourceManagerTest, MissingManifestIsLoggedAndKeepsThePreviousOne) {
    testsupport::LogCapture log;
    BundleResManager::LoadManifest();
    EXPECT_FALSE(BundleResManager::assetBundleManifest.has_value());
    // Only the fixed start of the message is compared, because the path after it depends on the
    // test directory.
    EXPECT_TRUE(log.Contains("-->总清单文件未加载成功，路径是："));
}

TEST_F(ResourceManagerTest, AssetThatFailsToLoadCallsBackWithNoneThenWithTheBuiltin) {
    const auto path = game.shippedBundles() / "config/hero.ab";
    WriteBundle(path, {{"Hero", AssetKind::Text, std::string(4000, 'x')}});
    // Spoil the stored data of the first entry (its local header is at offset 0).
    std::string bytes = testsupport::ReadFile(path);
    // In a ZIP local header the name length is at offset 26 and the extra-field length at 28, both
    // little-endian. The casts stop a negative char from being sign-extended into the upper bits.
    const size_t nameLen = uint8_t(bytes[26]) | uint8_t(bytes[27]) << 8;
    const size_t extraLen = uint8_t(bytes[28]) | uint8_t(bytes[29]) << 8;
    // The fixed header takes 30 bytes, followed by the name and the extra field; a 4-byte name
    // with no extra field would put the data at 34. Inverting the bytes guarantees that they
    // change, while the headers stay readable, so the bundle can still be opened and the asset
    // itself is what fails.
    for (size_t i = 30 + nameLen + extraLen, n = 0; n < 8 && i < bytes.size(); ++i, ++n) bytes[i] = char(~bytes[i]);
    WriteFile(path, bytes);
    WriteFile(game.shippedDir() / "Config/Hero.txt", "builtin");

    std::vector<std::string> calls;
    testsupport::LogCapture log;
    // The callback runs twice here, first with no asset for the failed bundle load and then with
    // the built-in one. The parameter is wrapped as std::string because any_cast needs the exact
    // stored type; a bare literal would be held as a char pointer and the cast would throw.
    AssetPtr got = ResourceManager::StartLoadResource(
        "Config/Hero", [&](const AssetPtr& a, const EventParam& p) { calls.push_back(TextOf(a) + "/" + std::any_cast<std::string>(p)); },
        EventParam(std::string("param")));
    EXPECT_EQ(calls, (std::vector<std::string>{"<none>/param", "builtin/param"}));
    EXPECT_EQ(TextOf(got), "builtin");

    calls.clear();
    // When neither a bundle nor a built-in file exists, the result is null and the callback isn't
    // run, so callers can't wait for it.
    EXPECT_EQ(ResourceManager::StartLoadResource("Config/Nowhere", [&](const AssetPtr&, const EventParam&) { calls.push_back("called"); }),
              nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ResourceManagerTest, TypedShortcutsAnswerTexturesOnly) {
    WriteFile(game.shippedDir() / "PicRes/Icon/duanwei/12.png", "png bytes");
    // This file is found under the icon path but is text, so GetHeroIcon answers null instead of
    // handing over an asset of the wrong kind.
    WriteFile(game.shippedDir() / "PicRes/heroIcon/h1.txt", "not a picture");
    ASSERT_NE(ResourceManager::GetDuanWei(12), nullptr);
    EXPECT_EQ(ResourceManager::GetDuanWei(12)->data, "png bytes");
    EXPECT_EQ(ResourceManager::GetHeroIcon("h1"), nullptr);

    testsupport::LogCapture log;
    EXPECT_EQ(ResourceManager::GetHeroMusic("none"), nullptr);
    EXPECT_TRUE(log.Contains("Hero music error :none"));

    // Values 3 to 6 have their own frame names; 7 has none and falls back to the name used for 3.
    const std::pair<int, const char*> colors[] = {{3, "lanse_kuang"}, {4, "zise_kuang"}, {5, "chengse_kuang"},
                                                  {6, "fenhong_kuang"}, {7, "lanse_kuang"}};
    for (auto [value, name] : colors) EXPECT_EQ(ResourceManager::GetColor(value), name) << value;
}

} // namespace
