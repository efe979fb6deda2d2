/*
 * Checks asset bundles from writing to lookup: a BundleWriter builds a file, AssetBundle opens it
 * from disk or memory, and assets are fetched by name and optional kind. BundleLocator is tested
 * for turning asset paths into bundle names and choosing between two folders, BuiltinResources for
 * loading loose files. Each test works in its own TempFolder. LogCapture separates failures that
 * must be logged from misses that must stay quiet, and it is created just before the calls it
 * judges.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/bundle/AssetBundle.h"
#include "platform/bundle/BuiltinResources.h"
#include "platform/bundle/BundleLocator.h"
#include "platform/bundle/BundleWriter.h"
#include "support/LogCapture.h"

#include <cstdint>

using namespace plat;

namespace {

// Returns the full path of a bundle holding one asset of each of four kinds. The names are added
// out of alphabetical order, so a reader that sorted them would be noticed.
std::string WriteSample(const TempFolder& dir, const std::string& rel) {
    BundleWriter w;
    w.Add("zeta", AssetKind::Template, R"({"format":1})");
    w.Add("alpha", AssetKind::Text, "hello");
    w.Add("alpha.sig", AssetKind::Bytes, std::string(64, '\x7f'));
    // The explicit length keeps the NUL and the byte after it: 0x89, P, N, G, 0, 1 make six bytes,
    // where a plain literal would end after four.
    w.Add("pic", AssetKind::Texture, std::string("\x89PNG\0\1", 6));
    const std::string path = dir.Path(rel);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot compile in a
    // function that returns a string.
    EXPECT_TRUE(w.WriteTo(path));
    return path;
}

} // namespace

TEST(Bundle, KeepsStoredOrderAndLoadsByNameAndKind) {
    TempFolder dir;
    auto bundle = AssetBundle::LoadFromFile(WriteSample(dir, "ui/sample.ab"));
    ASSERT_TRUE(bundle);
    // Sorted names would start with "alpha", so this list matches only if the order of the Add
    // calls is kept.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"zeta", "alpha", "alpha.sig", "pic"}));

    auto text = bundle->LoadAsset("alpha", AssetKind::Text);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->data, "hello");
    EXPECT_EQ(bundle->KindOf("alpha.sig"), AssetKind::Bytes);
    EXPECT_EQ(bundle->LoadAsset("pic")->data, std::string("\x89PNG\0\1", 6));

    testsupport::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("alpha", AssetKind::Texture)); // wrong kind
    EXPECT_FALSE(bundle->LoadAsset("Alpha"));                     // names keep their case
    EXPECT_FALSE(bundle->LoadAsset("missing"));
    EXPECT_TRUE(log.Errors().empty()) << "a plain miss is no error; the loader falls back";
}

TEST(Bundle, UnloadKeepsOrDropsLoadedObjects) {
    TempFolder dir;
    const std::string path = WriteSample(dir, "a.ab");
    // The bundle is loaded anew in each round, since after Unload it gives out no more assets.
    for (bool dropObjects : {false, true}) {
        auto bundle = AssetBundle::LoadFromFile(path);
        ASSERT_TRUE(bundle);
        // This handle outlives the unload. With dropObjects the object behind it must still be
        // readable, but marked dead and with its data emptied.
        auto text = bundle->LoadAsset("alpha");
        bundle->Unload(dropObjects);
        EXPECT_TRUE(bundle->IsUnloaded());
        EXPECT_FALSE(bundle->LoadAsset("alpha"));
        EXPECT_EQ(text->alive, !dropObjects);
        EXPECT_EQ(text->data, dropObjects ? "" : "hello");
    }
}

TEST(Bundle, BrokenFilesGiveNoneAndALoggedError) {
    TempFolder dir;
    // WriteSample returns a full path while Read is given names relative to the folder, so the
    // path is cut back to "good.ab".
    const std::string good = dir.Read(std::filesystem::path(WriteSample(dir, "good.ab")).filename().string());
    // The end record of a zip is at least 22 bytes long, so taking 5 bytes off the file leaves
    // that record incomplete although all the asset data is still there.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbage", "this is not a zip archive at all"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"cut before its directory end", good.substr(0, good.size() - 5)},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        dir.Write("broken.ab", c.bytes);
        EXPECT_FALSE(AssetBundle::LoadFromFile(dir.Path("broken.ab"))) << c.what;
        EXPECT_TRUE(log.Contains("broken.ab")) << c.what;
        // One failure gives one error, not one per layer it passes through. The capture is new in
        // each round, so counts do not add up across cases.
        EXPECT_EQ(log.Errors().size(), 1u) << c.what;
    }
    testsupport::LogCapture log;
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir.Path("nowhere.ab")));
    EXPECT_TRUE(log.Contains("nowhere.ab"));
}

TEST(Bundle, DamagedAssetDataIsAnErrorForThatAssetOnly) {
    TempFolder dir;
    BundleWriter w;
    w.Add("first", AssetKind::Text, std::string(2000, 'x') + "the end");
    w.Add("second", AssetKind::Text, "fine");
    ASSERT_TRUE(w.WriteTo(dir.Path("d.ab")));
    std::string bytes = dir.Read("d.ab");
    // The first local header: 30 fixed bytes, then the name and the extra field, then the data.
    auto u16 = [&](size_t at) { return size_t(uint8_t(bytes[at])) | size_t(uint8_t(bytes[at + 1])) << 8; };
    // With a five-byte name and no extra field this is 30 + 5 + 0 + 1 = 36, the second byte of the
    // first asset's data. XOR with a nonzero value is certain to change the byte.
    bytes[30 + u16(26) + u16(28) + 1] ^= 0x55;
    auto bundle = AssetBundle::LoadFromMemory(bytes, "d.ab");
    // Opening still succeeds, because the zip directory at the end is intact. The damage shows
    // when the asset itself is read.
    ASSERT_TRUE(bundle);
    testsupport::LogCapture log;
    EXPECT_FALSE(bundle->LoadAsset("first"));
    EXPECT_TRUE(log.Contains("first"));
    ASSERT_TRUE(bundle->LoadAsset("second"));
    EXPECT_EQ(bundle->LoadAsset("second")->data, "fine");
}

TEST(BundleLocator, BundleNamesAreLowerCaseWithOneAbEnding) {
    const std::pair<const char*, const char*> cases[] = {
        {"Config/Hero", "config/hero.ab"},
        {"UI/MainPanel/MainPanel", "ui/mainpanel/mainpanel.ab"},
        {"luaHotFix/luatable.ab", "luahotfix/luatable.ab"},
        {"test2.ab", "test2.ab"},
    };
    // The ending is added only where it is missing: "luaHotFix/luatable.ab" is lowered but does
    // not become "luatable.ab.ab".
    for (auto [path, name] : cases) EXPECT_EQ(BundleLocator::BundleNameFor(path), name) << path;
}

TEST(BundleLocator, WritableCopyBeatsShippedOne) {
    TempFolder dir;
    const std::string writable = dir.Path("data/AssetBundle"), shipped = dir.Path("pkg/AssetBundle");
    dir.Write("pkg/AssetBundle/config/hero.ab", "shipped");
    dir.Write("pkg/AssetBundle/config/only.ab", "shipped");
    dir.Write("data/AssetBundle/config/hero.ab", "writable");

    EXPECT_EQ(BundleLocator::Locate(writable, shipped, "config/hero.ab"), writable + "/config/hero.ab");
    EXPECT_EQ(BundleLocator::Locate(writable, shipped, "config/only.ab"), shipped + "/config/only.ab");
    // Backslashes count as separators and come back as forward slashes.
    EXPECT_EQ(BundleLocator::Locate(writable, shipped, "config\\hero.ab"), writable + "/config/hero.ab");
    // Neither has it: the shipped place, which the caller tests.
    EXPECT_EQ(BundleLocator::Locate(writable, shipped, "none.ab"), shipped + "/none.ab");

    testsupport::LogCapture log;
    // Followed literally, this path leads back to the writable hero.ab, which exists. It is
    // refused for its ".." alone, wherever it would end up.
    EXPECT_FALSE(BundleLocator::Locate(writable, shipped, "../AssetBundle/config/hero.ab"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(BundleLocator, SafeRelativePaths) {
    // Two dots matter only as a whole path segment; inside a longer name, or as three dots, they
    // are ordinary characters.
    for (const char* ok : {"a", "a/b.ab", "a..b/c", "..a", "a/.../b"}) EXPECT_TRUE(BundleLocator::IsSafeRelativePath(ok)) << ok;
    for (const char* bad : {"", "/etc/passwd", "\\x", "C:/x", "..", "../x", "a/../b", "a\\..\\b", "a/.."})
        EXPECT_FALSE(BundleLocator::IsSafeRelativePath(bad)) << bad;
}

TEST(BuiltinResources, FindsByCaseKeptPathAndKindFromEnding) {
    TempFolder dir;
    dir.Write("res/Config/Hero.txt", "1\r\n2\r\n");
    dir.Write("res/UI/MainPanel/MainPanel.json", "{}");
    dir.Write("res/Anim/Hero.skel.json", "{}");
    dir.Write("res/luaHotFix/luatable.ab.txt", "list");
    BuiltinResources res(dir.Path("res"));

    auto hero = res.Load("Config/Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->kind, AssetKind::Text);
    EXPECT_EQ(hero->data, "1\r\n2\r\n");
    EXPECT_EQ(hero->name, "Hero");
    // Unlike bundle names, these paths are not lowered, so the wrong case is a miss.
    EXPECT_FALSE(res.Load("config/hero"));
    EXPECT_EQ(res.Load("UI/MainPanel/MainPanel")->kind, AssetKind::Template);
    // "Hero.skel.json" is found as "Hero": the two-part ending is matched as a whole and gives
    // Skeleton, where ".json" alone gives Template.
    EXPECT_EQ(res.Load("Anim/Hero")->kind, AssetKind::Skeleton);
    // The ".ab" belongs to the asset's name here; only the ".txt" after it is the ending.
    EXPECT_EQ(res.Load("luaHotFix/luatable.ab")->data, "list");
    EXPECT_FALSE(res.Load("Config/Nothing"));
}

TEST(BuiltinResources, PathsLeavingTheFolderAreRefusedAndLogged) {
    TempFolder dir;
    // The target really exists one level above the resource folder, so a refusal cannot be
    // mistaken for a plain miss.
    dir.Write("secret.txt", "no");
    dir.Write("res/Config/Hero.txt", "yes");
    BuiltinResources res(dir.Path("res"));
    for (const std::string& bad : std::vector<std::string>{"../secret", "Config/../../secret", dir.Path("secret")}) {
        testsupport::LogCapture log;
        EXPECT_FALSE(res.Load(bad)) << bad;
        EXPECT_EQ(log.Errors().size(), 1u) << bad;
    }
}
