/*
 * Checks that RegisterStartupServices connects the core helpers to the game's data: asset texts
 * load through bundles, and the audio play list comes from the music table. The fixture supplies a
 * game directory and clears the global hooks afterwards.
 */
#include "startup/StartupServices.h"

#include <gtest/gtest.h>

#include "support/StartupGame.h"
#include "core/AssetSource.h"
#include "core/AudioManager.h"
#include "platform/bundle/Asset.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticMusicPool.h"

using plat::AssetKind;
using testsupport::WriteBundle;
using testsupport::WriteFile;

namespace {

class StartupServicesTest : public ::testing::Test {
protected:
    testsupport::StartupGame game;
    ~StartupServicesTest() override {
        // Both hooks are global and would carry over into later tests, where the directories and
        // the pool behind them are gone.
        AssetSource::Install({});
        AudioManager::playListSource = nullptr;
    }
};

} // namespace

TEST_F(StartupServicesTest, CoreHelpersLoadThroughBundlesAndThePlayListComesFromTheMusicTable) {
    RegisterStartupServices();
    // The same asset exists twice, with different text, to show that the bundle wins over the
    // shipped file. The bundle path is the asset path in lower case.
    WriteBundle(game.writableBundles() / "config/hero.ab", {{"Hero", AssetKind::Text, "from bundle"}});
    WriteFile(game.shippedDir() / "Config/Hero.txt", "builtin");
    EXPECT_EQ(AssetSource::LoadText("Config/Hero").value_or("<none>"), "from bundle");

    // The pool is made after registration, so the play list has to be looked up when it is asked
    // for, not when the services are registered.
    StaticDataPool pool(StaticDataPool::BuiltinTextSource(std::string(CLIENT_SOURCE_DIR) + "/res"));
    std::vector<std::string> urls;
    std::vector<void*> pools;
    pool.CreateData(urls, pools);
    for (size_t i = 0; i < urls.size(); ++i) pool.LoadTable(urls[i], pools[i]);
    const auto expected = pool.staticMusicPool->GetPlayList();
    const auto tracks = AudioManager::playListSource();
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(tracks.size(), expected.size());
    EXPECT_EQ(tracks[0].id, expected[0]->id);
    EXPECT_EQ(tracks[0].path, expected[0]->path);
}
