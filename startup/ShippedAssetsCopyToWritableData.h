#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/FileBatch.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Task.h"

namespace plat {
class Folders;
} // namespace plat

// Rebuilds the writable bundle folder from the shipped bundles when the package brings a newer
// content version than the one last copied: empties it, copies the shipped file list and then
// every file it names, one at a time, and calls the completion callback once at the end.
class ShippedAssetsCopyToWritableData : public plat::Component {
public:
    PLAT_COMPONENT(ShippedAssetsCopyToWritableData)

    // True when no copy is needed (lc is then never called); false when a copy has started.
    bool StartCopy(const std::string& SADirPath, const std::string& PDDirPath, const std::string& streamVersion,
                   std::function<void()> lc);
    void CopySADirToPD(const std::string& SADirPath, const std::string& PDDirPath);
    // Queues one copy: `source` a request address, `target` a path inside the writable data folder.
    plat::Task Load(std::string source, std::string target, std::function<void()> complete);
    plat::Task LoadOne();

    void CopySAFileToPD(const std::string& inSAName, const std::string& inPDName);
    static std::string GetShippedPathForRequest();
    static std::string GetShippedPathForFile();
    static std::string GetWritablePathForRequest();
    static std::string GetWritablePathForFile();

    std::function<void()> allComplate;
    bool loading = false;
    int nowIndex = 0;
    std::vector<std::string> pathInSAs;
    std::vector<std::string> pathInPDs;
    std::vector<std::function<void()>> acts;

private:
    void ListCopied();
    // Puts the copies on disk, off the main thread, before Settled records them.
    void Finished();
    void Settled(bool onDisk);
    plat::FileBatch& Written(const plat::Folders& folders);

    // The content version to record once the whole copy is done; empty when none is running.
    std::string copyingVersion_;
    // The copies are flushed to disk together, before the version records them as made.
    std::optional<plat::FileBatch> written_;
};
