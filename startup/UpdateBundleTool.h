#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/FileBatch.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

// The hot update: first-run copy, version table, list files, bundle downloads with stall
// detection and retries, then manifest reload, signed script patches and UPDATE_FINISH.
// One request at a time; each step starts the next when it ends.
class UpdateBundleTool : public plat::Component {
public:
    PLAT_COMPONENT(UpdateBundleTool)

    // Forget the installed version and the first-run copy before they are tested.
    static bool forceUpdate;

    void StartUpdate();
    void StartUpdateServer();
    plat::Task CheckUpdate();
    void StartLoad();
    plat::Task LoadUpdateConfig2();
    plat::Task LoadOne2(std::string path, std::string saveUrl);

    nlohmann::json GetRetryPath();
    void AddRetryPath(const std::string& path);
    void RemoveRetryPath(const std::string& path);

    void UpdateFinish();

    std::string ConfigUrl;
    std::string BundleLoadUrl;
    std::vector<std::string> ResUrl;
    int urlIndex = 0;
    std::vector<std::string> needLoad;
    int newFileIndex = 0;
    int loadIndex = 0;
    std::vector<std::string> loadedUrl;
    std::string maxVersion;
    std::string version;
    int retryTime = 0;
    int retryFileNum = 0;

    // What a stall is: for more than kStallSeconds, no frame brought more than kStallBytes.
    static constexpr std::int64_t kStallBytes = 50;
    static constexpr double kStallSeconds = 3.0;
    static constexpr int kMaxRetries = 10;
    static constexpr int kHintAtRetry = 15;

protected:
    void OnCreated() override;

private:
    std::string RetryKey() const;
    void SetRetryPath(const nlohmann::json& list);
    void RunScriptPatches();
    // The version to record as installed: never one at or above a list that failed to arrive.
    std::string InstalledAfterRun() const;
    // The bundle at loadIndex, or the end of the run once all are written.
    void LoadNext();
    bool WriteBundle(const std::string& relative, const std::string& bytes);
    // Puts the bundles written so far on disk, off the main thread; once they are, takes those
    // of the retry list off it. `then` learns whether they are (never once the updater is gone).
    void SettleWritten(std::function<void(bool onDisk)> then);

    std::string installedAtCheck_;
    std::vector<std::string> okListVersions_;
    std::vector<std::string> failedListVersions_;
    // Bundles are flushed to disk together, before anything records them as installed.
    std::optional<plat::FileBatch> written_;
    std::vector<std::string> writtenRetryPaths_;
};
