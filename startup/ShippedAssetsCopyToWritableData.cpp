/*
 * Runs the copy as a queue held in three parallel vectors: Load adds a source, a target and an
 * action, and LoadOne works through them one at a time. The file list goes first, and its action,
 * ListCopied, queues the bundles it names. When the queue runs dry, Finished has the written files
 * flushed to disk, and Settled then records the version and calls the completion callback. The
 * copying runs in later frames, after StartCopy has returned.
 */
#include "startup/ShippedAssetsCopyToWritableData.h"

#include "core/localStorage.h"
#include "platform/bundle/BundleLocator.h"
#include "platform/device/Folders.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"
#include "startup/PathHelper.h"
#include "startup/UpdateBundleTool.h"

using plat::BundleLocator;

namespace {
std::string WritableBundlePath(const std::string& name) { return BundleLocator::Join(PathHelper::PERSISTENT_ABPATH, name); }
} // namespace

bool ShippedAssetsCopyToWritableData::StartCopy(const std::string& SADirPath, const std::string& PDDirPath,
                                                const std::string& streamVersion, std::function<void()> lc) {
    allComplate = std::move(lc);
    if (UpdateBundleTool::forceUpdate) localStorage::setItem("streamVersion", "");
    // A recorded version equal to the shipped one means there is nothing to do; only a smaller one
    // leads to a copy.
    if (!(localStorage::getItem("streamVersion") < streamVersion)) return true;
    // The version is recorded only when every file has been copied, so that a copy broken off
    // by the end of the process is made again at the next start.
    copyingVersion_ = streamVersion;
    CopySADirToPD(SADirPath, PDDirPath);
    return false;
}

void ShippedAssetsCopyToWritableData::CopySADirToPD(const std::string&, const std::string&) {
    const plat::Folders* folders = localStorage::folders();
    if (folders) {
        // Bundles of an older package must not come back after a power loss once the copy is
        // recorded as made.
        if (folders->Exists(PathHelper::PERSISTENT_ABPATH)) Written(*folders).Changed();
        // Deleting the whole folder also removes bundles the new list no longer names. It must
        // come before the list is loaded, as the list itself is written into this folder.
        folders->DeleteFolder(PathHelper::PERSISTENT_ABPATH);
        folders->CreateFolder(PathHelper::PERSISTENT_ABPATH);
    }
    const std::string source = BundleLocator::Join(BundleLocator::Join(GetShippedPathForRequest(), PathHelper::SHIPPED_ABPATH),
                                                   PathHelper::FILELISTNAME);
    StartTask(Load(source, WritableBundlePath(PathHelper::FILELISTNAME), [this] { ListCopied(); }));
}

void ShippedAssetsCopyToWritableData::ListCopied() {
    const plat::Folders* folders = localStorage::folders();
    if (!folders) return;
    const std::string shippedBundles = BundleLocator::Join(GetShippedPathForRequest(), PathHelper::SHIPPED_ABPATH);
    for (const std::string& line : folders->ReadLines(WritableBundlePath(PathHelper::FILELISTNAME))) {
        if (!BundleLocator::IsSafeRelativePath(line)) {
            plat::Log::Error("copy stream data skipped, path leaves the bundle folder: " + line);
            continue;
        }
        // For the line ui/main.ab the source is that file under the shipped bundle folder, and the
        // target is AssetBundle/ui/main.ab in the data folder.
        StartTask(Load(BundleLocator::Join(shippedBundles, line), WritableBundlePath(line), nullptr));
    }
}

plat::Task ShippedAssetsCopyToWritableData::Load(std::string source, std::string target,
                                                 std::function<void()> complete) {
    // The three vectors must grow together, since one index reads all of them.
    pathInSAs.push_back(std::move(source));
    pathInPDs.push_back(std::move(target));
    acts.push_back(std::move(complete));
    co_await plat::EndOfFrame{};
    StartTask(LoadOne());
}

plat::Task ShippedAssetsCopyToWritableData::LoadOne() {
    // Each Load starts a LoadOne of its own. While one is at work the others end here, and the
    // working one starts the next entry itself.
    if (loading) co_return;
    loading = true;
    const size_t index = size_t(nowIndex++);
    // Copied, not referenced: a Load during the wait below may grow the vectors and move their
    // strings.
    const std::string source = pathInSAs[index];
    const std::string target = pathInPDs[index];
    auto request = plat::HttpClient::Instance().Get(source);
    plat::Log::Info("copy stream data:" + target);
    co_await plat::WaitFor(request);
    if (request->Succeeded()) {
        const plat::Folders* folders = localStorage::folders();
        // Written through a temp file renamed into place: a half-written bundle would be
        // preferred over the shipped copy at the next start.
        if (folders && folders->WriteFile(target, request->Body(), Written(*folders))) {
            if (acts[index]) acts[index]();
        } else {
            plat::Log::Error("copy stream data not written: " + target);
        }
    } else {
        plat::Log::Error(request->Error().empty() ? "copy stream data failed: status " + std::to_string(request->Status())
                                                  : request->Error());
    }
    // Cleared before the next LoadOne starts, which would otherwise end at once and leave the
    // queue standing.
    loading = false;
    if (size_t(nowIndex) < pathInSAs.size()) StartTask(LoadOne());
    else Finished();
}

void ShippedAssetsCopyToWritableData::Finished() {
    // The batch is the copier's own: its result never comes once the copier is gone.
    if (!copyingVersion_.empty() && written_) written_->SyncInBackground([this](bool onDisk) { Settled(onDisk); });
    else Settled(true);
}

void ShippedAssetsCopyToWritableData::Settled(bool onDisk) {
    if (!copyingVersion_.empty()) {
        if (onDisk) {
            localStorage::setItem("streamVersion", copyingVersion_);
            localStorage::setItem("maxVersion", copyingVersion_);
        } else {
            plat::Log::Error("copied bundles not on disk: the copy is made again at the next start");
        }
        // Empty marks that no copy is running, so a later CopySAFileToPD ends without recording a
        // version.
        copyingVersion_.clear();
    }
    // Called whether or not the flush succeeded, so that whoever waits for the copy is not left
    // waiting.
    if (allComplate) allComplate();
}

plat::FileBatch& ShippedAssetsCopyToWritableData::Written(const plat::Folders& folders) {
    // Made at the first use and then kept, so the copied files gather in one batch.
    if (!written_) written_.emplace(folders.DataFolder());
    return *written_;
}

void ShippedAssetsCopyToWritableData::CopySAFileToPD(const std::string& inSAName, const std::string& inPDName) {
    StartTask(Load(BundleLocator::Join(GetShippedPathForRequest(), inSAName), inPDName, nullptr));
}

std::string ShippedAssetsCopyToWritableData::GetShippedPathForRequest() { return "file://" + GetShippedPathForFile(); }

std::string ShippedAssetsCopyToWritableData::GetShippedPathForFile() {
    const plat::Folders* folders = localStorage::folders();
    return folders ? folders->ShippedFolder().string() : std::string();
}

// Desktop paths are absolute ("/..."), so "file://" + path is the three-slash form.
std::string ShippedAssetsCopyToWritableData::GetWritablePathForRequest() { return "file://" + GetWritablePathForFile(); }

std::string ShippedAssetsCopyToWritableData::GetWritablePathForFile() {
    const plat::Folders* folders = localStorage::folders();
    return folders ? folders->DataFolder().string() : std::string();
}
