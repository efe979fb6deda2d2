/*
 * Checks the bundle manifest and the packer that writes it. The manifest tests parse small JSON
 * texts and ask for dependency lists, including cycles, gaps and malformed input. The packer tests
 * lay out a resource folder in a temporary directory and pack it, with the signing key and extra
 * dependencies set beforehand and Finish called last. The results are then read back through the
 * ordinary bundle loader, so both sides of the format are covered.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/bundle/AssetBundle.h"
#include "platform/bundle/AssetBundleManifest.h"
#include "platform/bundle/BundlePacker.h"
#include "platform/crypto/Crypto.h"
#include "support/LogCapture.h"

using namespace plat;
using Names = std::vector<std::string>;

TEST(BundleManifest, AllLevelDependenciesDepthFirstEachOnce) {
    auto m = AssetBundleManifest::Parse(R"({"format":1,"bundles":[
        {"name":"ui/a.ab","dependencies":["b.ab","c.ab"]},
        {"name":"b.ab","dependencies":["D.ab"]},
        {"name":"c.ab","dependencies":["d.ab","b.ab"]},
        {"name":"d.ab"}]})",
                                        "test");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetAllAssetBundles(), (Names{"ui/a.ab", "b.ab", "c.ab", "d.ab"}));
    // The walk takes b.ab, then its dependency d.ab, then c.ab, whose own two are already listed.
    // Names match whatever their case and come back in lower case.
    EXPECT_EQ(m->GetAllDependencies("UI/A.ab"), (Names{"b.ab", "d.ab", "c.ab"}));
    EXPECT_EQ(m->GetDirectDependencies("c.ab"), (Names{"d.ab", "b.ab"}));
    EXPECT_TRUE(m->GetAllDependencies("d.ab").empty());
    // An unknown bundle gives the same empty list as one without dependencies, so the result
    // cannot tell the two apart.
    EXPECT_TRUE(m->GetAllDependencies("unknown.ab").empty());

    auto again = AssetBundleManifest::Parse(m->ToJson(), "round trip");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetAllDependencies("ui/a.ab"), m->GetAllDependencies("ui/a.ab"));
}

TEST(BundleManifest, CycleEndsAndIsLogged) {
    auto m = AssetBundleManifest::Parse(R"({"bundles":[
        {"name":"a.ab","dependencies":["b.ab"]},
        {"name":"b.ab","dependencies":["c.ab"]},
        {"name":"c.ab","dependencies":["a.ab","b.ab"]}]})",
                                        "test");
    ASSERT_TRUE(m);
    testsupport::LogCapture log;
    // The walk goes from a.ab to b.ab to c.ab, whose links lead back to bundles already on the
    // path and are not followed. The starting bundle is not part of its own list.
    EXPECT_EQ(m->GetAllDependencies("a.ab"), (Names{"b.ab", "c.ab"}));
    EXPECT_TRUE(log.Contains("cycle: a.ab -> b.ab -> c.ab -> a.ab"));
    EXPECT_EQ(m->GetAllDependencies("b.ab"), (Names{"c.ab", "a.ab"}));
}

TEST(BundleManifest, MissingBundlesAreReportedAndMalformedTextRejected) {
    testsupport::LogCapture log;
    auto m = AssetBundleManifest::Parse(R"({"bundles":[{"name":"a.ab","dependencies":["gone.ab"]}]})", "m1");
    ASSERT_TRUE(m);
    // A dependency without an entry of its own does not fail the parse; it is listed and logged
    // instead.
    EXPECT_EQ(m->MissingBundles(), (Names{"gone.ab"}));
    EXPECT_TRUE(log.Contains("missing bundle: m1 gone.ab"));

    // In turn: empty text, a list at the root, bundles that are not a list, an entry without a
    // name, a dependency that is not a string, and text cut short.
    for (const char* bad : {"", "[]", "{\"bundles\":3}", "{\"bundles\":[{\"dependencies\":[]}]}",
                            "{\"bundles\":[{\"name\":\"a\",\"dependencies\":[1]}]}", "{\"bundles\":[{\"name\":"}) {
        // Cleared for each text, so that the count below stands for one rejection.
        log.Clear();
        EXPECT_FALSE(AssetBundleManifest::Parse(bad, "bad")) << bad;
        EXPECT_EQ(log.Errors().size(), 1u) << bad;
    }
}

TEST(BundlePacker, PacksResPathsSignsTextAndWritesManifestAndFileList) {
    TempFolder dir;
    dir.Write("res/Config/Hero.txt", "id\tname\r\n1\tA\r\n");
    dir.Write("res/UI/MainPanel/MainPanel.json", R"({"format":1})");
    dir.Write("res/luaHotFix/luatable.ab.txt", "lua/fix.ab#fix\n");
    dir.Write("res/Lua/Fix.lua", "x = 1");
    // The key pair is made afresh for the test, so no private key has to be stored with it.
    auto keys = Crypto::Ed25519GenerateKey();
    ASSERT_TRUE(keys);

    BundlePacker packer(dir.Path("res"), dir.Path("out"));
    packer.SetSigningKey(keys->privateKey);
    packer.AddDependency("ui/mainpanel/mainpanel.ab", "config/hero.ab");
    ASSERT_TRUE(packer.PackFolder());
    ASSERT_TRUE(packer.Finish());
    // Resource-path order, byte by byte ("UI" before "lua").
    EXPECT_EQ(packer.Bundles(),
              (Names{"config/hero.ab", "lua/fix.ab", "ui/mainpanel/mainpanel.ab", "luahotfix/luatable.ab"}));

    // The path is the resource path in lower case with its last extension gone; "luatable.ab.txt"
    // already ends in .ab after that and does not get a second one.
    auto list = AssetBundle::LoadFromFile(dir.Path("out/luahotfix/luatable.ab"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetAllAssetNames(), (Names{"luatable", "luatable.sig"}));
    auto text = list->LoadAsset("luatable", AssetKind::Text);
    auto sig = list->LoadAsset("luatable.sig", AssetKind::Bytes);
    ASSERT_TRUE(text && sig);
    // The signature sits beside the text as a second asset and covers the text exactly as the
    // bundle returns it.
    EXPECT_TRUE(Crypto::Ed25519Verify(keys->publicKey, text->data, sig->data));

    auto panel = AssetBundle::LoadFromFile(dir.Path("out/ui/mainpanel/mainpanel.ab"));
    ASSERT_TRUE(panel);
    // The asset keeps the case of its file name, although the bundle's path is in lower case.
    EXPECT_EQ(panel->GetAllAssetNames(), (Names{"MainPanel"})); // templates carry no signature
    EXPECT_EQ(panel->KindOf("MainPanel"), AssetKind::Template);

    auto manifestBundle = AssetBundle::LoadFromFile(dir.Path("out/AssetBundle"));
    ASSERT_TRUE(manifestBundle);
    auto manifest = AssetBundleManifest::LoadFrom(*manifestBundle);
    ASSERT_TRUE(manifest);
    // The manifest does not list the bundle that holds it.
    EXPECT_EQ(manifest->GetAllAssetBundles(), packer.Bundles());
    EXPECT_EQ(manifest->GetAllDependencies("ui/mainpanel/mainpanel.ab"), (Names{"config/hero.ab"}));

    // Despite its extension the file list is plain text, one name a line with no line break at the
    // end, and the manifest's bundle comes last.
    EXPECT_EQ(dir.Read("out/AssetBundle_FileList.json"),
              "config/hero.ab\nlua/fix.ab\nui/mainpanel/mainpanel.ab\nluahotfix/luatable.ab\nAssetBundle");
}

TEST(BundlePacker, RefusesWhatItCannotPack) {
    TempFolder dir;
    dir.Write("res/Config/Hero.txt", "x");
    // This file does exist one level above the resource folder, so the refusal below is due to the
    // path and not to a missing file.
    dir.Write("secret.txt", "x");
    BundlePacker packer(dir.Path("res"), dir.Path("out"));
    testsupport::LogCapture log;
    EXPECT_FALSE(packer.PackPath("Config/Missing"));
    EXPECT_FALSE(packer.PackPath("../secret"));
    packer.SetSigningKey("not a key");
    // The resource itself can be packed; it is the bad key that makes this call fail.
    EXPECT_FALSE(packer.PackPath("Config/Hero"));
    EXPECT_EQ(log.Errors().size(), 3u);
    // A refused path leaves no entry behind in the bundle list.
    EXPECT_TRUE(packer.Bundles().empty());
}
