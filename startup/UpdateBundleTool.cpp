/*
 * Brings the writable bundle folder up to the content server's newest version, then reloads the
 * manifest, runs the signed script patches and raises UPDATE_FINISH. Control passes along a chain
 * of tasks: the version table names list files, the lists name bundles, and each finished list or
 * bundle returns to StartLoad, which picks the next step from urlIndex and loadIndex. These
 * indexes, needLoad and the retry counter are shared without locks because one task at a time
 * moves them. The new version is recorded only after the written bundles are flushed to disk;
 * bundles given up on go to a stored retry list that the next run fetches first.
 */
#include "startup/UpdateBundleTool.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/IUIManager.h"
#include "core/localStorage.h"
#include "platform/bundle/BundleLocator.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Folders.h"
#include "platform/json/JsonParse.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/script/ScriptEnv.h"
#include "startup/BundleResManager.h"
#include "startup/PathHelper.h"
#include "startup/ResourceManager.h"
#include "startup/ShippedAssetsCopyToWritableData.h"
#include "startup/UrlTool.h"

using plat::BundleLocator;
using plat::HttpRequest;
using nlohmann::json;

bool UpdateBundleTool::forceUpdate = false;

namespace {
constexpr const char* kPatchList = "luaHotFix/luatable.ab";
constexpr const char* kPoorNetworkHint =
    "温馨提示：当先网络连接状况较差，建议重启手机以获得最佳体验。（本提示仅为建议,不影响手机与游戏下载过程）。";

// Bundle names may hold spaces, brackets or Chinese text, which a request address cannot carry
// as they are: each path segment is percent-encoded, the separators kept.
std::string UrlPath(const std::string& relative) {
    std::string out;
    size_t start = 0;
    for (;;) {
        // After the last separator slash is npos, and npos - start still exceeds what is left, so
        // substr stops at the end of the text and the last segment is encoded before the return.
        const size_t slash = relative.find('/', start);
        out += plat::HttpClient::UrlEncode(std::string_view(relative).substr(start, slash - start));
        if (slash == std::string::npos) return out;
        out += '/';
        start = slash + 1;
    }
}

// Without a runtime the time stays at 0, so a StallWatch sees no time pass and reports no stall.
double RealNow() {
    plat::Runtime* rt = plat::Runtime::Current();
    return rt ? rt->clock().realtimeSinceStartup : 0.0;
}

// A request stalls when, for more than kStallSeconds, no frame brought more than kStallBytes.
class StallWatch {
public:
    explicit StallWatch(const HttpRequest& r) : lastCount_(r.BytesReceived()), lastTime_(RealNow()) {}
    // Call it once per frame, as growth is counted from the previous call. A frame that brings 51
    // bytes renews the timer, one that brings 50 does not, so a steady trickle of 40 bytes a frame
    // counts as stalled after three seconds.
    bool Stalled(const HttpRequest& r) {
        const double now = RealNow();
        const std::int64_t bytes = r.BytesReceived();
        if (bytes - lastCount_ > UpdateBundleTool::kStallBytes) lastTime_ = now;
        if (now - lastTime_ > UpdateBundleTool::kStallSeconds) return true;
        lastCount_ = bytes;
        return false;
    }

private:
    std::int64_t lastCount_;
    double lastTime_;
};

// Carriage returns are dropped and empty pieces are kept: "a\r\nb\n" gives "a", "b" and "". Empty
// text gives one empty piece, so callers filter short lines themselves.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        piece.erase(std::remove(piece.begin(), piece.end(), '\r'), piece.end());
        out.push_back(std::move(piece));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// The search restarts from the front after each removal, so a match formed by joining the two
// sides goes too: "ab" taken from "aabb" leaves nothing. The part must not be empty, because an
// empty one is found again at 0 every time.
void EraseAll(std::string& text, const std::string& part) {
    for (size_t p; (p = text.find(part)) != std::string::npos;) text.erase(p, part.size());
}

// The version name of a version-table line or list entry: the text before its first "."; none
// when there is no "." or it comes first.
std::optional<std::string> VersionNameOf(const std::string& line) {
    // "version12.txt" gives "version12"; a blank line gives none and so queues nothing.
    const size_t p = line.find('.');
    if (p == std::string::npos || p == 0) return std::nullopt;
    return line.substr(0, p);
}

std::string ErrorText(const HttpRequest& r) {
    return r.Error().empty() ? "HTTP status " + std::to_string(r.Status()) : r.Error();
}

void Raise(int id, const EventParam& param = {}) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, param);
}

// Listeners get "kind#index#count", where kind 0 counts list files and kind 1 bundles: "1#3#8" is
// raised before the bundle at index 3 of 8. LoadNext also raises it at the end of the run, with
// index equal to count.
void RaiseProgress(int kind, size_t index, size_t count) {
    Raise(GameEventTypeDefine::UPDATE_PROGRESS,
          EventParam(std::to_string(kind) + "#" + std::to_string(index) + "#" + std::to_string(count)));
}

std::string NowMillis() {
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace

// The addresses are fixed here from the platform and package version, so GameMain must hold both
// before this component is created.
void UpdateBundleTool::OnCreated() {
    ConfigUrl = UrlTool::GetUpdateUrl();
    BundleLoadUrl = ConfigUrl + "VersionBundle/";
}

void UpdateBundleTool::StartUpdate() {
    auto* copier = gameObject()->AddComponent<ShippedAssetsCopyToWritableData>();
    const std::string startVersion = GameMain::instance ? GameMain::instance->startVersion : std::string();
    // The copy may finish after the updater is gone, so the callback holds an ObjRef and does
    // nothing when that gives null.
    plat::ObjRef self(this);
    const bool noCopy = copier->StartCopy(PathHelper::SHIPPED_ABPATH, PathHelper::PERSISTENT_ABPATH, startVersion, [self] {
        if (auto* tool = static_cast<UpdateBundleTool*>(self.Get())) tool->StartUpdateServer();
    });
    // When StartCopy reports that there is nothing to copy, the server step starts from here
    // instead of from the callback.
    if (noCopy) StartUpdateServer();
}

void UpdateBundleTool::StartUpdateServer() {
    // In this mode the server is not contacted, but UpdateFinish still runs, so the manifest, the
    // patches and the final event come as in a normal start.
    if (GameMain::instance && GameMain::instance->inReview) {
        UpdateFinish();
        return;
    }
    // An empty installed version sorts before every version name, so CheckUpdate queues all the
    // lists of the table.
    if (forceUpdate) localStorage::setItem("maxVersion", "");
    StartTask(CheckUpdate());
}

plat::Task UpdateBundleTool::CheckUpdate() {
    std::shared_ptr<HttpRequest> request;
    for (;;) {
        needLoad.clear();
        loadedUrl.clear();
        urlIndex = 0;
        loadIndex = 0;
        // The changing time value makes each request address different, which keeps an HTTP cache
        // from answering with an earlier table.
        request = plat::HttpClient::Instance().Get(ConfigUrl + "versiontable.txt?a=" + NowMillis());
        StallWatch watch(*request);
        bool stalled = false;
        while (!request->IsDone() && !(stalled = watch.Stalled(*request))) co_await plat::NextFrame{};
        // Only a stall repeats the request, and without a limit. A request that ended in an error
        // leaves the loop as well and is handled below.
        if (!stalled) break;
        plat::Log::Error("Timeout and retring: CheckUpdate");
        request->Abandon();
    }
    std::vector<std::string> lines;
    // On an error lines stays empty: no list is queued, yet StartLoad still runs, so the retry
    // list is worked through and the update finishes.
    if (!request->Succeeded()) {
        plat::Log::Error("CheckUpdate error：" + ErrorText(*request));
    } else {
        plat::Log::Info("txt:" + request->Body());
        lines = SplitLines(request->Body());
    }
    maxVersion = localStorage::getItem("maxVersion");
    // StartLoad raises maxVersion as it goes through the lists, so the starting value is kept
    // apart for InstalledAfterRun to fall back on.
    installedAtCheck_ = maxVersion;
    for (const std::string& line : lines) {
        auto name = VersionNameOf(line);
        // Names are compared as text. With "version2" installed, "version3.txt" is queued and
        // "version2.txt" is not. ResUrl keeps the order of the table.
        if (name && maxVersion < *name) ResUrl.push_back(line);
    }
    if (!lines.empty()) {
        // The last line names the version sent with the bundle requests: "version12.txt" leaves
        // "12".
        version = lines.back();
        EraseAll(version, "version");
        EraseAll(version, ".txt");
    }
    StartLoad();
}

// Chooses the next step and is called again after every list and bundle. While lists remain it
// fetches one of them, and only when all have been tried does it go on to bundles, so needLoad is
// complete before the first download.
void UpdateBundleTool::StartLoad() {
    if (urlIndex == 0) {
        for (const json& path : GetRetryPath())
            if (path.is_string()) needLoad.push_back(path.get<std::string>());
        // Entries below this index come from the retry list and those from it on come from the
        // list files. LoadOne2 uses the border to know which written bundles may leave the retry
        // list.
        newFileIndex = int(needLoad.size());
    }
    if (size_t(urlIndex) < ResUrl.size()) {
        // Raised before the list has arrived, so after a failed list this value is too high to
        // record; InstalledAfterRun corrects it.
        if (auto name = VersionNameOf(ResUrl[urlIndex]); name && maxVersion < *name) maxVersion = *name;
        RaiseProgress(0, size_t(urlIndex), ResUrl.size());
        StartTask(LoadUpdateConfig2());
        return;
    }
    // Moves urlIndex off 0 even when no list was queued. Otherwise each later call would take the
    // first branch again and append the retry list once more.
    urlIndex += 1;
    // The retry list's bundles come first: once they are all on disk they may leave it (with
    // nothing after them, the sync at the end does that).
    if (loadIndex == newFileIndex && !writtenRetryPaths_.empty() && size_t(loadIndex) < needLoad.size()) {
        // The next bundle is fetched whether or not the flush worked; after a failed one the paths
        // stay in writtenRetryPaths_ and the sync at the end tries them again.
        SettleWritten([this](bool) { LoadNext(); });
        return;
    }
    LoadNext();
}

void UpdateBundleTool::LoadNext() {
    RaiseProgress(1, size_t(loadIndex), needLoad.size());
    if (size_t(loadIndex) >= needLoad.size()) {
        // The version is stored only after the flush. Stored earlier, a power loss could leave a
        // version marked as installed whose bundles never reached the disk, and no later check
        // would fetch its lists again.
        SettleWritten([this](bool onDisk) {
            if (onDisk) {
                maxVersion = InstalledAfterRun();
                localStorage::setItem("maxVersion", maxVersion);
                plat::Log::Info("maxVersion:" + maxVersion + "   load complate");
            } else {
                plat::Log::Error("bundles not on disk, the installed version stays " + installedAtCheck_ +
                                 ": the next start fetches them again");
            }
            UpdateFinish();
        });
        return;
    }
    StartTask(LoadOne2(BundleLoadUrl + UrlPath(needLoad[loadIndex]), needLoad[loadIndex]));
}

// Takes the highest version whose list arrived and that lies below the lowest failed one. With
// version1 installed, lists 2 and 4 received and list 3 failed, the result is version2: list 4
// waits too, since recording version4 would hide version3 from the next check.
std::string UpdateBundleTool::InstalledAfterRun() const {
    if (failedListVersions_.empty()) return maxVersion;
    const std::string lowestFailed = *std::min_element(failedListVersions_.begin(), failedListVersions_.end());
    std::string installed = installedAtCheck_;
    for (const std::string& v : okListVersions_)
        if (v < lowestFailed && installed < v) installed = v;
    return installed;
}

plat::Task UpdateBundleTool::LoadUpdateConfig2() {
    co_await plat::EndOfFrame{};
    std::shared_ptr<HttpRequest> request;
    for (;;) {
        const std::string address = ConfigUrl + ResUrl[urlIndex];
        plat::Log::Info("start LoadUpdateConfig:" + address);
        request = plat::HttpClient::Instance().Get(address);
        StallWatch watch(*request);
        bool stalled = false;
        while (!request->IsDone() && !(stalled = watch.Stalled(*request))) co_await plat::NextFrame{};
        if (!stalled) break;
        plat::Log::Error("Timeout and retring: " + address);
        request->Abandon();
    }
    const std::string entry = ResUrl[urlIndex];
    // Advanced before either outcome, so StartLoad moves on to the next list even when this one
    // failed; entry keeps the name for the messages.
    urlIndex += 1;
    const std::string listVersion = VersionNameOf(entry).value_or(std::string());
    if (!request->Succeeded()) {
        plat::Log::Error("LoadUpdateConfig error");
        // Its bundles were not queued, so its version must not count as installed: the next
        // start fetches this list again.
        plat::Log::Error("list " + entry + " not installed: " + ErrorText(*request));
        failedListVersions_.push_back(listVersion);
        StartLoad();
        co_return;
    }
    okListVersions_.push_back(listVersion);
    loadIndex = 0;
    // Pieces of one character or none are dropped, and a bundle already queued is not added again.
    // One that is both on the retry list and in a new list is therefore fetched once, at its
    // earlier place.
    for (const std::string& piece : SplitLines(request->Body()))
        if (piece.size() > 1 && std::find(needLoad.begin(), needLoad.end(), piece) == needLoad.end())
            needLoad.push_back(piece);
    StartLoad();
}

// Fetches and stores one bundle. Both strings are taken by value because a coroutine keeps its
// parameters in its own frame, while a reference could dangle across a co_await. Paths that skip,
// finish or give up on a stalled bundle advance loadIndex before StartLoad; a retry leaves it, so
// the same bundle stays current.
plat::Task UpdateBundleTool::LoadOne2(std::string path, std::string saveUrl) {
    if (!BundleLocator::IsSafeRelativePath(saveUrl)) {
        plat::Log::Error("bundle path leaves the bundle folder, skipped: " + saveUrl);
        loadIndex += 1;
        StartLoad();
        co_return;
    }
    // loadedUrl holds only bundles written in this run, so one whose write failed is not taken as
    // loaded.
    if (std::find(loadedUrl.begin(), loadedUrl.end(), path) != loadedUrl.end()) {
        plat::Log::Info("had been loaded:" + path);
        co_await plat::EndOfFrame{};
        loadIndex += 1;
        StartLoad();
        co_return;
    }
    plat::Log::Info(std::string(loadIndex < newFileIndex ? "start LoadOldFile:" : "start LoadOne:") + path +
                    "?version=" + version);
    auto request = plat::HttpClient::Instance().Get(path + "?version=" + version);
    StallWatch watch(*request);
    bool stalled = false;
    while (!request->IsDone() && !(stalled = watch.Stalled(*request))) co_await plat::NextFrame{};

    if (stalled) {
        plat::Log::Error("Timeout and retring: " + path);
        request->Abandon();
        if (retryTime < kMaxRetries) {
            plat::Log::Error("DownloadRetry: " + std::to_string(retryTime));
            retryTime += 1;
            retryFileNum += 1;
            // retryFileNum counts stalled attempts over the whole run and is not reset between
            // bundles. The test for equality shows the hint once, at the fifteenth, however many
            // follow.
            if (retryFileNum == kHintAtRetry && IUIManager::instance)
                IUIManager::instance->CreateConfirmPanel(kPoorNetworkHint, {}, {}, {}, {}, "提示", "确认", "取消");
            StartTask(LoadOne2(path, saveUrl));
        } else {
            plat::Log::Error("文件下载超时,储存等待下次下载");
            // After ten retries a stalled bundle is left for the next start and the run goes on
            // without it. The version can still be recorded, because the retry list remembers the
            // bundle.
            AddRetryPath(saveUrl);
            loadIndex += 1;
            StartLoad();
        }
        co_return;
    }
    if (!request->Succeeded()) {
        const std::string error = ErrorText(*request);
        if (retryTime < kMaxRetries) {
            plat::Log::Error("DownloadRetry: " + std::to_string(retryTime) + ". Message:" + error);
            retryTime += 1;
            StartTask(LoadOne2(path, saveUrl));
        } else {
            plat::Log::Error(error);
            if (IUIManager::instance) {
                plat::ObjRef self(this);
                // An answered error that outlasts the retries asks the player, and the run waits
                // at this bundle until the retry is confirmed. The panel can outlive this task and
                // the updater, so the callback copies both strings and checks the ObjRef; the
                // reset gives the new attempt its ten retries again.
                auto retry = CallBackFunctionWithObject::Keyed(this, 1, [self, path, saveUrl](const EventParam&) {
                    auto* tool = static_cast<UpdateBundleTool*>(self.Get());
                    if (!tool) return;
                    tool->retryTime = 0;
                    tool->StartTask(tool->LoadOne2(path, saveUrl));
                });
                IUIManager::instance->CreateConfirmPanel("文件下载失败，是否重试", retry, {}, {}, {}, "提示", "确认", "取消");
            }
        }
        co_return;
    }

    // A successful response gives the following bundle the full number of retries.
    retryTime = 0;
    const std::string relative = BundleLocator::Join(PathHelper::PERSISTENT_ABPATH, saveUrl);
    const plat::Folders* folders = localStorage::folders();
    plat::Log::Info("start write:" + (folders ? BundleLocator::Join(folders->DataFolder().string(), relative) : relative));
    // Written to a temp file and renamed into place: a half-written bundle would be preferred
    // over the shipped copy.
    if (!WriteBundle(relative, request->Body())) {
        plat::Log::Error("bundle not written, kept for the next start: " + saveUrl);
        AddRetryPath(saveUrl);
    } else {
        loadedUrl.push_back(path);
        // Only noted here. The path leaves the stored retry list in SettleWritten, once the bytes
        // are on disk.
        if (loadIndex < newFileIndex) writtenRetryPaths_.push_back(saveUrl);
    }
    loadIndex += 1;
    StartLoad();
}

// The first write opens the batch and later ones join it, so one flush covers them. False, also
// when there are no folders, makes the caller put the bundle on the retry list.
bool UpdateBundleTool::WriteBundle(const std::string& relative, const std::string& bytes) {
    const plat::Folders* folders = localStorage::folders();
    if (!folders) return false;
    if (!written_) written_.emplace(folders->DataFolder());
    return folders->WriteFile(relative, bytes, *written_);
}

void UpdateBundleTool::SettleWritten(std::function<void(bool onDisk)> then) {
    auto settled = [this, then = std::move(then)](bool onDisk) {
        if (onDisk) {
            for (const std::string& path : writtenRetryPaths_) RemoveRetryPath(path);
            writtenRetryPaths_.clear();
        }
        then(onDisk);
    };
    // With nothing written there is nothing to flush, so the result is true at once and `then`
    // runs inside this call. A start without new bundles finishes this way.
    if (!written_) {
        settled(true);
        return;
    }
    // The batch is the updater's own: its result never comes once the updater is gone.
    written_->SyncInBackground(std::move(settled));
}

// The list is kept per package version: version 7 uses "RetryPath[7]", so a newly installed
// package begins with an empty one.
std::string UpdateBundleTool::RetryKey() const {
    const int packageVersion = GameMain::instance ? GameMain::instance->packageVersion : 0;
    return "RetryPath[" + std::to_string(packageVersion) + "]";
}

// Missing or unreadable text counts as an empty list, so damaged storage cannot stop the update.
json UpdateBundleTool::GetRetryPath() {
    const std::string stored = localStorage::getItem(RetryKey());
    if (stored.empty()) return json::array();
    auto parsed = plat::JsonParse(stored);
    if (!parsed || !parsed->is_array()) {
        plat::Log::Error("retry list unreadable, taken as empty: " + RetryKey());
        return json::array();
    }
    return *parsed;
}

void UpdateBundleTool::SetRetryPath(const json& list) { localStorage::setItem(RetryKey(), list.dump()); }

// Each path is stored once, so a bundle that fails on several starts does not pile up. The list is
// saved at once and survives a quit during the run.
void UpdateBundleTool::AddRetryPath(const std::string& path) {
    json list = GetRetryPath();
    if (std::find(list.begin(), list.end(), json(path)) != list.end()) return;
    list.push_back(path);
    SetRetryPath(list);
}

void UpdateBundleTool::RemoveRetryPath(const std::string& path) {
    json list = GetRetryPath();
    if (auto it = std::find(list.begin(), list.end(), json(path)); it != list.end()) list.erase(it);
    SetRetryPath(list);
}

// The order matters: the manifest is loaded before bundled scripts are looked up, and the patches
// have run before listeners of UPDATE_FINISH go on.
void UpdateBundleTool::UpdateFinish() {
    BundleResManager::LoadManifest();
    RunScriptPatches();
    Raise(GameEventTypeDefine::UPDATE_FINISH);
}

void UpdateBundleTool::RunScriptPatches() {
    auto list = ResourceManager::LoadSignedScript(kPatchList);
    if (!list) return;
    // The list decides which scripts run, so it is checked like a script before it is read.
    if (!plat::Crypto::Ed25519Verify(ResourceManager::PublisherKey(), list->text, list->signature)) {
        plat::Log::Error(std::string("script-patch list refused, its signature does not check: ") + kPatchList);
        return;
    }
    for (const std::string& line : SplitLines(list->text)) {
        // Blank lines, such as the piece after a final line break, are passed over without a
        // message.
        if (line.size() <= 1) continue;
        const size_t hash = line.find('#');
        if (hash == std::string::npos) {
            plat::Log::Error("script-patch line without '#', skipped: " + line);
            continue;
        }
        // Only the text before the first "#" is used: "a/b.ab#12" runs "a/b.ab". A patch that
        // fails is logged and the following ones still run.
        const std::string path = line.substr(0, hash);
        if (!ResourceManager::RunBundleScript(path)) plat::Log::Error("script patch failed: " + path);
    }
}
