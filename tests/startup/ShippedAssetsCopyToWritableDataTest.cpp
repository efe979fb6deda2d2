/*
 * Drives ShippedAssetsCopyToWritableData frame by frame through a test game and looks at the
 * writable bundle folder and the stored streamVersion. The tests turn on one rule: the version is
 * recorded only after a full copy has reached the disk, because a recorded version makes the next
 * start skip the copy. The fixture's callback counts completions, and DiskSyncLedger and SyncHold
 * watch or delay the disk syncs.
 */
#include "startup/ShippedAssetsCopyToWritableData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DiskSyncLedger.h"
#include "SyncHold.h"
#include "support/StartupGame.h"
#include "core/localStorage.h"
#include "platform/runtime/GameObject.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;

namespace {

class ShippedAssetsCopyToWritableDataTest : public ::testing::Test {
protected:
    ShippedAssetsCopyToWritableDataTest() {
        // The list mixes plain entries with two that point outside the folder, and its last line
        // has no line end, so last.ab also shows that the final entry is not dropped.
        testsupport::WriteFile(game.shippedBundles() / "AssetBundle_FileList.json",
                               "config/hero.ab\r\nui/a.ab\r\n../evil.ab\r\n/abs.ab\r\nlast.ab");
        for (const char* name : {"config/hero.ab", "ui/a.ab", "last.ab"})
            testsupport::WriteFile(game.shippedBundles() / name, std::string("shipped ") + name);
        testsupport::WriteFile(game.shippedDir() / "evil.ab", "outside the bundle folder");
        // Must be gone once the copy is under way, which shows that old bundles do not stay beside
        // the new ones.
        testsupport::WriteFile(game.writableBundles() / "stale.ab", "from an older update");
    }

    // StartCopy on a new copier, as the updater does at each start.
    bool Start() {
        copyObject = game.runtime().Create("Boot");
        // False means that a copy has begun and the callback will follow in a later frame. True
        // means that this version is already in place, and the callback is not called.
        return copyObject->AddComponent<ShippedAssetsCopyToWritableData>()->StartCopy(
            "AssetBundle", "AssetBundle", "version2", [this] { ++completions; });
    }
    bool Copied(const std::string& name) const { return fs::exists(game.writableBundles() / name); }

    testsupport::StartupGame game;
    // Points at the object of the latest Start, so a test can destroy it in mid-copy.
    plat::GameObject* copyObject = nullptr;
    int completions = 0;
};

TEST_F(ShippedAssetsCopyToWritableDataTest, CopyBrokenOffHalfWayIsMadeAgainAtTheNextStart) {
    ASSERT_FALSE(Start());
    // Stops at the first copied bundle. That last.ab is still absent shows that the copy is spread
    // over frames and really is cut short here.
    ASSERT_TRUE(game.RunUntil([this] { return Copied("config/hero.ab"); }, 3000, 0.0));
    EXPECT_FALSE(Copied("stale.ab"));
    EXPECT_FALSE(Copied("last.ab"));
    // The process ends here.
    game.runtime().Destroy(copyObject);
    // Runs one more frame so that a step left over from the destroyed copier would show in the
    // checks below.
    game.Frame();
    EXPECT_EQ(localStorage::getItem("streamVersion"), "");
    EXPECT_EQ(completions, 0);

    testsupport::LogCapture log;
    ASSERT_FALSE(Start());
    ASSERT_TRUE(game.RunUntil([this] { return completions > 0; }, 3000, 0.0));
    EXPECT_EQ(completions, 1);
    for (const char* name : {"config/hero.ab", "ui/a.ab", "last.ab"})
        EXPECT_EQ(testsupport::ReadFile(game.writableBundles() / name), std::string("shipped ") + name);
    EXPECT_EQ(localStorage::getItem("streamVersion"), "version2");
    EXPECT_EQ(localStorage::getItem("maxVersion"), "version2");

    // Listed paths that would leave the bundle folder are skipped and logged.
    EXPECT_FALSE(fs::exists(game.dataDir() / "evil.ab"));
    EXPECT_TRUE(log.Contains("path leaves the bundle folder: ../evil.ab"));
    EXPECT_TRUE(log.Contains("path leaves the bundle folder: /abs.ab"));
    // Keeps the file name after the last slash, so a line ending in "config/hero.ab" gives
    // "hero.ab". The capture began before the second start, so hero.ab in this list means that it
    // was copied again, though the first attempt had already written it.
    std::vector<std::string> copies;
    for (const auto& line : log.Lines())
        if (line.rfind("copy stream data:", 0) == 0) copies.push_back(line.substr(line.rfind('/') + 1));
    EXPECT_EQ(copies, (std::vector<std::string>{"AssetBundle_FileList.json", "hero.ab", "a.ab", "last.ab"}));

    // Copied for this content version: nothing more to do.
    EXPECT_TRUE(Start());
    game.Frame();
    EXPECT_EQ(completions, 1);
}

TEST_F(ShippedAssetsCopyToWritableDataTest, CopiesReachTheDiskTogetherBeforeTheVersionRecordsThem) {
    DiskSyncLedger ledger(game.writableBundles());
    std::vector<std::string> recordedTooEarly;
    // Looks at the moment the preferences file is renamed into place. The new content is still in
    // the source file then, so that one is read. If it already says version2 while some bundle is
    // not durable, a power cut could leave a recorded version without its files.
    ledger.beforeRename = [&](const fs::path& from, const fs::path& to) {
        if (to.filename() != "preferences.json") return;
        const auto store = nlohmann::json::parse(testsupport::ReadFile(from), nullptr, false);
        if (store.value("streamVersion", "") == "version2" && !ledger.NotDurable().empty())
            recordedTooEarly.push_back(ledger.NotDurable().begin()->string());
    };

    ASSERT_FALSE(Start());
    ASSERT_TRUE(game.RunUntil([this] { return completions > 0; }, 3000, 0.0));
    EXPECT_EQ(testsupport::ReadFile(game.writableBundles() / "ui/a.ab"), "shipped ui/a.ab");
    EXPECT_EQ(localStorage::getItem("streamVersion"), "version2");
    EXPECT_EQ(recordedTooEarly, std::vector<std::string>{});
    EXPECT_EQ(ledger.NotDurable(), std::set<fs::path>{});
    // Four files, one flush for all of them.
    EXPECT_LE(ledger.Syncs(), 1);
}

TEST_F(ShippedAssetsCopyToWritableDataTest, FramesGoOnWhileTheCopiesSyncAndAFailedSyncRecordsNoCopy) {
    SyncHold slowDisk;
    ASSERT_FALSE(Start());
    // Waits for any of three outcomes, so a sync on the frame thread or an early completion ends
    // the wait at once, and the checks below tell which one came.
    ASSERT_TRUE(game.RunUntil([&] { return slowDisk.Holding() || slowDisk.OnFrameThread() > 0 || completions > 0; }, 3000, 0.0));
    ASSERT_EQ(slowDisk.OnFrameThread(), 0) << "the frames stood still for the sync";
    // With the sync still held, the frames must run on without completing the copy or recording
    // the version.
    for (int i = 0; i < 30; ++i) game.Frame();
    EXPECT_TRUE(slowDisk.Holding());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(localStorage::getItem("streamVersion"), "");

    testsupport::LogCapture log;
    slowDisk.Release(/*fail=*/true);
    ASSERT_TRUE(game.RunUntil([this] { return completions > 0; }, 3000, 0.0));
    // The start goes on, and the next one copies again.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(localStorage::getItem("streamVersion"), "");
    EXPECT_TRUE(log.Contains("copied bundles not on disk"));
}

} // namespace
