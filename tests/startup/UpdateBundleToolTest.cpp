/*
 * Runs the bundle updater against a local content server and checks what it fetches, retries,
 * records and reports. The tests fill a temporary version folder with a table, lists and bundles,
 * then let StartRun create the updater and step frames until UPDATE_FINISH arrives; the last one
 * calls UpdateFinish directly instead. Listeners added in SetUp collect the progress strings and
 * count the finishes. The stored maxVersion and RetryPath[1] carry the outcome of one run into the
 * next, so a second StartRun within a test behaves like the next launch of the same client.
 */
#include "startup/UpdateBundleTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "DiskSyncLedger.h"
#include "SyncHold.h"
#include "support/StartupGame.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/GameSettings.h"
#include "core/localStorage.h"
#include "platform/bundle/BundlePacker.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/GameObject.h"
#include "platform/script/ScriptEnv.h"
#include "platform/widgets/UISprite.h"
#include "sandbox/Sandbox.h"
#include "startup/BundleResManager.h"
#include "startup/UrlTool.h"
#include "support/LogCapture.h"
#include "ui/widgets/RateBar.h"

namespace fs = std::filesystem;

namespace {

// The stalling test expects this prompt exactly once, so a change of its wording in the updater
// has to be made here too.
constexpr const char* kPoorNetworkHint =
    "温馨提示：当先网络连接状况较差，建议重启手机以获得最佳体验。（本提示仅为建议,不影响手机与游戏下载过程）。";
// The server path of the folder that VersionDir() names on disk. Faults are set by server path, so
// it keeps the leading slash that VersionDir() leaves out.
constexpr const char* kVersionDir = "/qvtDravikAndroidTap/1/";

// The updater against the sandbox's content server: a version table, list files and bundles
// packed from res/ by the bundle packer, signed with a key made for the test.
class UpdateBundleToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox::SandboxConfig config;
        config.root = content.path().string();
        sb = std::make_unique<sandbox::Sandbox>(config);
        std::string error;
        ASSERT_TRUE(sb->Start(&error)) << error;
        UrlTool::cdnUrl = sb->ContentUrl();
        auto pair = plat::Crypto::Ed25519GenerateKey();
        ASSERT_TRUE(pair);
        key = *pair;
        // Set is given JSON text, hence the quotes around the hex key. Bundles that Pack signs
        // with key.privateKey match this public key; those signed with another pair do not.
        GameSettings::Instance().Set("publisherPublicKey", "\"" + plat::Crypto::HexEncode(key.publicKey) + "\"");
        // The first-run copy of this package's content version is done.
        localStorage::setItem("streamVersion", game.game().startVersion);
        // The listeners stay for the whole test, across several runs, which is why StartRun has to
        // reset what they collect.
        EventCenter::instance->AddListener(GameEventTypeDefine::UPDATE_PROGRESS,
                                           CallBackFunctionWithObject::Keyed(this, 1, [this](const EventParam& p) {
                                               progress.push_back(std::any_cast<std::string>(p));
                                           }));
        EventCenter::instance->AddListener(GameEventTypeDefine::UPDATE_FINISH,
                                           CallBackFunctionWithObject::Keyed(this, 2, [this](const EventParam&) { ++finished; }));
    }
    void TearDown() override {
        // The URL and the settings are process-wide and outlive the fixture, so they are reset
        // here for the tests that follow.
        UrlTool::cdnUrl.clear();
        GameSettings::Instance().Set("publisherPublicKey", "\"\"");
    }

    fs::path VersionDir() const { return content.path() / "qvtDravikAndroidTap/1"; }
    void Put(const std::string& name, const std::string& text) { testsupport::WriteFile(VersionDir() / name, text); }
    std::string BundleUrl(const std::string& name) const {
        return sb->ContentUrl() + "qvtDravikAndroidTap/1/VersionBundle/" + name;
    }
    void Fault(const std::string& name, sandbox::ContentFault fault) { sb->SetContentFault(kVersionDir + name, fault); }
    // With times at -1 the stall never ends by itself; a positive count is used up request by
    // request, after which the file is served.
    static sandbox::ContentFault Stall(int times = -1) {
        sandbox::ContentFault f;
        f.stallSeconds = 60;
        f.times = times;
        return f;
    }
    // A bundle of one text asset, packed from a resource folder and signed with `signer`.
    void Pack(const fs::path& res, const std::string& resourcePath, const std::string& signer, fs::path out = {}) {
        plat::BundlePacker packer(res.string(), (out.empty() ? VersionDir() / "VersionBundle" : out).string());
        packer.SetSigningKey(signer);
        ASSERT_TRUE(packer.PackPath(resourcePath));
    }
    void PackFromRes(const std::string& resourcePath) {
        Pack(fs::path(CLIENT_SOURCE_DIR) / "res", resourcePath, key.privateKey);
    }

    // A fresh start of the process's update: the boot screen adds the updater and starts it.
    UpdateBundleTool* StartRun() {
        // The frame after Destroy lets the old updater go before a new one starts, so that two
        // runs do not report into the same counters.
        if (boot) {
            game.runtime().Destroy(boot);
            game.Frame();
        }
        // Cleared before StartUpdate, so that anything the new run reports straight away is kept.
        progress.clear();
        finished = 0;
        boot = game.runtime().Create("Boot");
        auto* tool = boot->AddComponent<UpdateBundleTool>();
        tool->StartUpdate();
        return tool;
    }
    bool RunToFinish() {
        return game.RunUntil([this] { return finished > 0; });
    }
    size_t LogCount(const std::string& fragment) const {
        // Counts log lines, so a line holding the fragment twice still adds one.
        return size_t(std::count_if(log.Lines().begin(), log.Lines().end(),
                                    [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
    }
    // The parameter hides the fixture's signing key of the same name.
    std::string Pref(const std::string& key) { return localStorage::getItem(key); }

    // Members are destroyed from the last to the first: the game goes before the sandbox it
    // downloads from, and the sandbox before the folder it serves.
    testsupport::TempDir content;
    std::unique_ptr<sandbox::Sandbox> sb;
    testsupport::StartupGame game;
    testsupport::LogCapture log;
    plat::Crypto::Ed25519KeyPair key;
    std::vector<std::string> progress;
    int finished = 0;
    plat::GameObject* boot = nullptr;
};

TEST_F(UpdateBundleToolTest, OnlyNewerListsAreQueuedAndTheTagComesFromTheLastLine) {
    Put("versiontable.txt", "version160.txt\r\nversion150.txt");
    Put("version160.txt", "config/hero.ab\r\nx\r\n");
    Put("version150.txt", "other.ab\r\n");
    PackFromRes("Config/Hero");
    localStorage::setItem("maxVersion", "version155");

    StartRun();
    ASSERT_TRUE(RunToFinish());
    EXPECT_EQ(finished, 1);
    // Each string reads phase#done#total, with phase 0 for lists and 1 for bundles. One list is
    // queued, giving 0#0#1; the line x is not counted as a bundle, so the total stays 1 through
    // 1#0#1 and 1#1#1.
    EXPECT_EQ(progress, (std::vector<std::string>{"0#0#1", "1#0#1", "1#1#1"}));
    EXPECT_EQ(Pref("maxVersion"), "version160");
    // The tag 150 is taken from version150.txt, the table's last line, although that list is older
    // than version155 and is not fetched itself.
    EXPECT_TRUE(log.Contains("start LoadOne:" + BundleUrl("config/hero.ab") + "?version=150"));
    EXPECT_EQ(LogCount("start LoadUpdateConfig:"), 1u);
    EXPECT_FALSE(log.Contains("other.ab"));

    // The downloaded copy is the one the loader now finds.
    EXPECT_EQ(testsupport::ReadFile(game.writableBundles() / "config/hero.ab"),
              testsupport::ReadFile(VersionDir() / "VersionBundle/config/hero.ab"));
    EXPECT_EQ(BundleResManager::GetAssetBundleFilePath("config/hero.ab"),
              (game.writableBundles() / "config/hero.ab").string());
}

TEST_F(UpdateBundleToolTest, ListThatFailsIsFetchedAgainAtTheNextStart) {
    // A trailing line break leaves the tag empty.
    Put("versiontable.txt", "version160.txt\nversion170.txt\n.txt\nnoversion\n");
    Put("version160.txt", "a.ab\n");
    Put("version170.txt", "b.ab\n");
    Put("VersionBundle/a.ab", "bundle a");
    Put("VersionBundle/b.ab", "bundle b");
    sandbox::ContentFault unavailable;
    unavailable.status = 503;
    Fault("version170.txt", unavailable);

    StartRun();
    ASSERT_TRUE(RunToFinish());
    // version160.txt loads and moves the count to 0#1#2. version170.txt fails and adds no step,
    // and the bundle phase goes on with a.ab alone.
    EXPECT_EQ(progress, (std::vector<std::string>{"0#0#2", "0#1#2", "1#0#1", "1#1#1"}));
    EXPECT_TRUE(log.Contains("LoadUpdateConfig error"));
    EXPECT_TRUE(log.Contains("start LoadOne:" + BundleUrl("a.ab") + "?version="));
    // The record stops at the list that loaded. Were it version170, the next start would no longer
    // see that list as newer and b.ab would never arrive.
    EXPECT_EQ(Pref("maxVersion"), "version160");

    sb->ClearContentFault(std::string(kVersionDir) + "version170.txt");
    StartRun();
    ASSERT_TRUE(RunToFinish());
    // Only version170 is newer than the stored version160, so one list and one bundle are left,
    // and a.ab is not counted again.
    EXPECT_EQ(progress, (std::vector<std::string>{"0#0#1", "1#0#1", "1#1#1"}));
    EXPECT_EQ(Pref("maxVersion"), "version170");
    EXPECT_EQ(testsupport::ReadFile(game.writableBundles() / "b.ab"), "bundle b");
}

TEST_F(UpdateBundleToolTest, StallingBundleRetriesThenWaitsInTheRetryListForTheNextStart) {
    Put("versiontable.txt", "version160.txt");
    Put("version160.txt", "a.ab\nb.ab\nc.ab\n");
    for (const char* name : {"a.ab", "b.ab", "c.ab"}) Put(std::string("VersionBundle/") + name, std::string("bundle ") + name);
    Fault("VersionBundle/a.ab", Stall(5)); // five stalls, then served
    Fault("VersionBundle/b.ab", Stall());  // never served

    StartRun();
    ASSERT_TRUE(RunToFinish());
    // a: 5 retries; b: the shared count goes on to 10, its 11th stall puts it in the retry list.
    EXPECT_EQ(LogCount("DownloadRetry: "), 15u);
    EXPECT_EQ(LogCount("文件下载超时,储存等待下次下载"), 1u);
    // One prompt for the whole run, although two bundles stall many times.
    EXPECT_EQ(game.ui().ConfirmCount(kPoorNetworkHint), 1);
    // The retry list is kept as a JSON array of bundle names. c.ab is not in it: it comes after
    // b.ab and still downloads once b.ab is given up.
    EXPECT_EQ(Pref("RetryPath[1]"), R"(["b.ab"])");
    EXPECT_TRUE(fs::exists(game.writableBundles() / "a.ab"));
    EXPECT_FALSE(fs::exists(game.writableBundles() / "b.ab"));
    EXPECT_TRUE(fs::exists(game.writableBundles() / "c.ab"));
    // The version moves on without b.ab, because from here on the retry list alone remembers it.
    EXPECT_EQ(Pref("maxVersion"), "version160");

    sb->ClearContentFault(std::string(kVersionDir) + "VersionBundle/b.ab");
    log.Clear();
    StartRun();
    ASSERT_TRUE(RunToFinish());
    EXPECT_TRUE(log.Contains("start LoadOldFile:" + BundleUrl("b.ab")));
    // There is no phase 0 entry, since version160 is no longer newer than the stored version. The
    // single bundle counted comes from the retry list.
    EXPECT_EQ(progress, (std::vector<std::string>{"1#0#1", "1#1#1"}));
    EXPECT_EQ(Pref("RetryPath[1]"), "[]");
    EXPECT_EQ(testsupport::ReadFile(game.writableBundles() / "b.ab"), "bundle b.ab");
}

TEST_F(UpdateBundleToolTest, BundlesReachTheDiskTogetherBeforeTheStoreRecordsThem) {
    std::string listed = "old.ab\n";
    std::vector<std::string> bundles{"old.ab"};
    for (const char* name : {"a.ab", "b.ab", "c.ab", "d.ab", "e.ab", "f.ab", "g.ab", "ui/h.ab", "ui/deep/i.ab"}) {
        listed += std::string(name) + "\n";
        bundles.push_back(name);
    }
    Put("versiontable.txt", "version160.txt");
    Put("version160.txt", listed);
    for (const std::string& name : bundles) Put("VersionBundle/" + name, "bundle " + name);
    // A bundle that gave up in an earlier run: it leaves the list only once it is on disk.
    localStorage::setItem("RetryPath[1]", R"(["old.ab"])");

    DiskSyncLedger ledger(game.writableBundles());
    std::vector<std::string> recordedTooEarly;
    // The store is written to another file and renamed onto preferences.json, so `from` holds the
    // contents about to take effect. Looking at them before the rename shows whether a record
    // would reach the disk ahead of the bundles it speaks for.
    ledger.beforeRename = [&](const fs::path& from, const fs::path& to) {
        if (to.filename() != "preferences.json") return;
        const auto store = nlohmann::json::parse(testsupport::ReadFile(from), nullptr, false);
        const auto notDurable = ledger.NotDurable();
        if (store.value("maxVersion", "") == "version160" && !notDurable.empty())
            recordedTooEarly.push_back("maxVersion with " + notDurable.begin()->string() + " not on disk");
        // A missing key reads as an empty text here, so dropping the whole key also counts as
        // taking old.ab off the list.
        if (store.value("RetryPath[1]", "").find("old.ab") == std::string::npos &&
            notDurable.count(game.writableBundles() / "old.ab"))
            recordedTooEarly.push_back("old.ab off the retry list before it is on disk");
    };

    StartRun();
    ASSERT_TRUE(RunToFinish());
    for (const std::string& name : bundles)
        EXPECT_EQ(testsupport::ReadFile(game.writableBundles() / name), "bundle " + name);
    EXPECT_EQ(Pref("maxVersion"), "version160");
    EXPECT_EQ(Pref("RetryPath[1]"), "[]");
    EXPECT_EQ(recordedTooEarly, std::vector<std::string>{});
    EXPECT_EQ(ledger.NotDurable(), std::set<fs::path>{});
    // Ten bundles, and no flush of their own each: one for the retry list's, one at the end.
    EXPECT_LE(ledger.Syncs(), 2);
}

TEST_F(UpdateBundleToolTest, FramesGoOnWhileTheBundlesSyncAndOnlyASyncThatWorkedRecordsTheVersion) {
    Put("versiontable.txt", "version160.txt");
    Put("version160.txt", "a.ab\nb.ab\n");
    Put("VersionBundle/a.ab", "bundle a");
    Put("VersionBundle/b.ab", "bundle b");
    // The loading bar of the boot screen, fed as it feeds it.
    plat::GameObject* barObject = game.runtime().Create("Rate");
    auto* bar = barObject->AddComponent<RateBar>();
    bar->bar = game.runtime().Create("bar", barObject)->AddComponent<plat::UISprite>();
    EventCenter::instance->AddListener(GameEventTypeDefine::UPDATE_PROGRESS,
                                       CallBackFunctionWithObject::Keyed(this, 3, [bar](const EventParam& p) {
                                           int kind = 0, now = 0, all = 0;
                                           // 1#2#2 gives now 2 and all 2, which is a full bar. The
                                           // kind is read but not passed on, so lists and bundles
                                           // drive the same bar.
                                           std::sscanf(std::any_cast<std::string>(p).c_str(), "%d#%d#%d", &kind, &now, &all);
                                           bar->UpdateView(now, all);
                                       }));

    // Both outcomes run in one fixture, so each pass puts maxVersion back to version150, which
    // makes version160 newer again, and resets the bar and the log.
    for (const bool diskFails : {false, true}) {
        SCOPED_TRACE(diskFails ? "the disk reports a failure" : "the disk reports success");
        localStorage::setItem("maxVersion", "version150");
        bar->UpdateViewNow(0, 1);
        log.Clear();
        // Made before StartRun, so that it is in place when the run reaches its sync, and made
        // anew for each pass.
        SyncHold slowDisk;
        StartRun();
        // Three things end the wait: a sync that is being held, a sync on the frame thread, or a
        // run that finished. The two assertions after it accept only the first.
        ASSERT_TRUE(game.RunUntil([&] { return slowDisk.Holding() || slowDisk.OnFrameThread() > 0 || finished > 0; }));
        ASSERT_EQ(slowDisk.OnFrameThread(), 0) << "the frames stood still for the sync";
        ASSERT_TRUE(slowDisk.Holding());
        for (int i = 0; i < 30; ++i) game.Frame();
        // Half a second of frames: the bar has filled, and the sync is still out.
        EXPECT_EQ(progress.back(), "1#2#2");
        EXPECT_EQ(bar->bar->width(), bar->width);
        EXPECT_TRUE(slowDisk.Holding());
        EXPECT_EQ(Pref("maxVersion"), "version150");
        EXPECT_EQ(finished, 0);

        slowDisk.Release(diskFails);
        ASSERT_TRUE(RunToFinish());
        EXPECT_EQ(finished, 1);
        // After a failed sync the version stays at version150 although both bundles were
        // downloaded, so version160 still counts as newer at the next start.
        EXPECT_EQ(Pref("maxVersion"), diskFails ? "version150" : "version160");
        EXPECT_EQ(log.Contains("bundles not on disk, the installed version stays version150"), diskFails);
        EXPECT_EQ(log.Contains("maxVersion:version160"), !diskFails);
    }
}

TEST_F(UpdateBundleToolTest, ErrorRepliesRetryTenTimesThenAskThePlayer) {
    Put("versiontable.txt", "version160.txt");
    Put("version160.txt", "a.ab\n");
    Put("VersionBundle/a.ab", "bundle a");
    sandbox::ContentFault unavailable;
    unavailable.status = 503;
    // The first request and its ten retries use up the eleven replies, so the request made after
    // PressOK is served.
    unavailable.times = 11;
    Fault("VersionBundle/a.ab", unavailable);

    StartRun();
    // The wait is for the dialog and not for the finish, because the run stands still until the
    // player answers.
    ASSERT_TRUE(game.RunUntil([this] { return game.ui().nowConfirm() != nullptr; }));
    EXPECT_EQ(game.ui().ConfirmCount("文件下载失败，是否重试"), 1);
    EXPECT_TRUE(log.Contains("DownloadRetry: 9. Message:HTTP status 503"));
    EXPECT_EQ(finished, 0);

    game.ui().PressOK();
    ASSERT_TRUE(RunToFinish());
    EXPECT_EQ(testsupport::ReadFile(game.writableBundles() / "a.ab"), "bundle a");
}

TEST_F(UpdateBundleToolTest, ListedPathsLeavingTheBundleFolderAreNeitherFetchedNorKept) {
    Put("versiontable.txt", "version160.txt");
    // With the escapes resolved the third entry is sub\..\..\evil.ab, which climbs out by
    // backslashes. Only a.ab stays inside the folder.
    Put("version160.txt", "../evil.ab\n/abs.ab\nsub\\..\\..\\evil.ab\na.ab\n");
    // VersionBundle/../evil.ab leads to this file, so a request for it would succeed. Without it
    // the test could pass merely because the server had nothing to give.
    Put("evil.ab", "outside the bundle folder");
    Put("VersionBundle/a.ab", "bundle a");

    StartRun();
    ASSERT_TRUE(RunToFinish());
    EXPECT_EQ(LogCount("start LoadOne:"), 1u);
    EXPECT_EQ(testsupport::ReadFile(game.writableBundles() / "a.ab"), "bundle a");
    EXPECT_FALSE(fs::exists(game.dataDir() / "evil.ab"));
    EXPECT_FALSE(fs::exists(game.writableBundles() / "abs.ab"));
    // Skipped for good: a path that can never be written does not wait for the next start.
    EXPECT_EQ(Pref("RetryPath[1]"), "");
    EXPECT_EQ(Pref("maxVersion"), "version160");
}

TEST_F(UpdateBundleToolTest, OnlyScriptPatchesWithThePublishersSignatureRun) {
    testsupport::TempDir res;
    // Each line joins a bundle path and the name of the asset in it with #. The list travels as a
    // bundle too and has to carry the publisher's signature itself.
    testsupport::WriteFile(res.path() / "luaHotFix/luatable.ab.txt", "luahotfix/good.ab#good\r\nluahotfix/bad.ab#bad\r\n");
    testsupport::WriteFile(res.path() / "luaHotFix/good.txt", "patched_good = 1");
    testsupport::WriteFile(res.path() / "luaHotFix/bad.txt", "patched_bad = 1");
    auto stranger = plat::Crypto::Ed25519GenerateKey();
    ASSERT_TRUE(stranger);
    Pack(res.path(), "luaHotFix/luatable.ab", key.privateKey);
    Pack(res.path(), "luaHotFix/good", key.privateKey);
    // bad.ab is listed and delivered just like good.ab. Only the signing key differs, so the
    // refusal below comes from the signature.
    Pack(res.path(), "luaHotFix/bad", stranger->privateKey);
    Put("versiontable.txt", "version160.txt");
    Put("version160.txt", "luahotfix/luatable.ab\nluahotfix/good.ab\nluahotfix/bad.ab\n");

    auto& lua = plat::ScriptEnv::Shared();
    // The script environment is shared across tests, so globals left by an earlier run have to be
    // cleared or they would pass for a patch that ran.
    lua.Run("patched_good = nil; patched_bad = nil", "reset");
    StartRun();
    ASSERT_TRUE(RunToFinish());
    EXPECT_EQ(lua.GetField(lua.Globals(), "patched_good"), plat::ScriptValue(1.0));
    EXPECT_EQ(lua.GetField(lua.Globals(), "patched_bad"), plat::ScriptValue());
    EXPECT_TRUE(log.Contains("script refused, its signature does not match"));
    EXPECT_TRUE(log.Contains("script patch failed: luahotfix/bad.ab"));
}

TEST_F(UpdateBundleToolTest, PatchListWithoutThePublishersSignatureRunsNothing) {
    testsupport::TempDir res;
    testsupport::WriteFile(res.path() / "luaHotFix/luatable.ab.txt", "luahotfix/good.ab#good\n");
    testsupport::WriteFile(res.path() / "luaHotFix/good.txt", "patched_listed = 1");
    auto stranger = plat::Crypto::Ed25519GenerateKey();
    ASSERT_TRUE(stranger);
    // Both bundles go straight into the client's folder, so nothing is downloaded. The patch
    // carries the right signature and only the list does not, which must be enough to keep the
    // patch from running.
    Pack(res.path(), "luaHotFix/luatable.ab", stranger->privateKey, game.writableBundles());
    Pack(res.path(), "luaHotFix/good", key.privateKey, game.writableBundles());

    auto& lua = plat::ScriptEnv::Shared();
    lua.Run("patched_listed = nil", "reset");
    boot = game.runtime().Create("Boot");
    boot->AddComponent<UpdateBundleTool>()->UpdateFinish();
    EXPECT_EQ(lua.GetField(lua.Globals(), "patched_listed"), plat::ScriptValue());
    EXPECT_TRUE(log.Contains("script-patch list refused"));
    // A refused list does not hold up the start: UPDATE_FINISH is still sent, once.
    EXPECT_EQ(finished, 1);
}

} // namespace
