/*
 * Runs a whole hot update against a sandbox that serves the built content tree, then compares the
 * local result with the tree's own files. The tree supplies the expected values: versiontable.txt
 * names the bundle list, and the list's line count says how many files to look for.
 * UpdateBundleTool drives the update from a game object, and an UPDATE_FINISH event ends the wait.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/localStorage.h"
#include "platform/runtime/GameObject.h"
#include "sandbox/Sandbox.h"
#include "startup/UpdateBundleTool.h"
#include "startup/UrlTool.h"
#include "support/LogCapture.h"
#include "support/StartupGame.h"

namespace fs = std::filesystem;

namespace {

// Strips line ends at the back only, so "abc\r\n" gives "abc". The list name goes into a path,
// where a trailing line end would name another file.
std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// The content tree the build makes for ./x run and the road tests (build/sandbox-content) carries
// everything the hot update fetches, signed with the development key: the update ends, every
// listed bundle arrives and the script-patch list is accepted.
TEST(SandboxContentTest, HotUpdateOfTheBuiltContentTreeCompletesWithTheDevelopmentKey) {
    const fs::path content = CLIENT_BINARY_DIR "/sandbox-content";
    const std::string publicKey = Trimmed(testsupport::ReadFile(CLIENT_BINARY_DIR "/sandbox-publisher.pub"));
    ASSERT_EQ(publicKey.size(), 64u) << "build the target sandbox_content";
    const std::string list = Trimmed(testsupport::ReadFile(content / "qvtDravikAndroidTap/1/versiontable.txt"));
    const std::string listed = testsupport::ReadFile(content / "qvtDravikAndroidTap/1" / list);
    // Counts line ends, so a last line without one is not counted.
    const auto bundles = size_t(std::count(listed.begin(), listed.end(), '\n'));
    ASSERT_GT(bundles, 10u);

    sandbox::SandboxConfig config;
    config.root = content.string();
    sandbox::Sandbox sb(config);
    std::string error;
    ASSERT_TRUE(sb.Start(&error)) << error;
    testsupport::LogCapture log;
    testsupport::StartupGame game;
    UrlTool::cdnUrl = sb.ContentUrl();
    GameSettings::Instance().Set("publisherPublicKey", "\"" + publicKey + "\"");
    localStorage::setItem("streamVersion", game.game().startVersion);
    int finished = 0;
    EventCenter::instance->AddListener(GameEventTypeDefine::UPDATE_FINISH,
                                       CallBackFunctionWithObject::Keyed(&finished, 1, [&](const EventParam&) { ++finished; }));

    game.runtime().Create("Boot")->AddComponent<UpdateBundleTool>()->StartUpdate();
    EXPECT_TRUE(game.RunUntil([&] { return finished > 0; }, 20000));
    // These settings are shared by the whole process. They are put back after an EXPECT, not an
    // ASSERT, so a timed-out update still reaches the reset.
    UrlTool::cdnUrl.clear();
    GameSettings::Instance().Set("publisherPublicKey", "\"\"");

    // The stored version has no file extension, while versiontable.txt names the list with one.
    EXPECT_EQ(localStorage::getItem("maxVersion") + ".txt", list);
    size_t fetched = 0;
    for (const auto& entry : fs::recursive_directory_iterator(game.writableBundles()))
        if (entry.is_regular_file()) ++fetched;
    EXPECT_GE(fetched, bundles);
    EXPECT_FALSE(log.Contains("refused")) << "a bundle or the patch list is not signed with the development key";
}

} // namespace
