#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

namespace plat {

// Whole-file replacements whose flush to disk is put off to one Sync() for all of them. Each
// Write replaces its file through a temp file and a rename, so a killed process leaves the old
// or the new file, never a mix; but until Sync() returns true a power loss may leave a new file
// empty or partial. Record anything as done only after that. One sync of the file system
// instead of two per file keeps a download of many small files from waiting on the disk.
class FileBatch {
public:
    // `folder`: where the batch's files lie (they may be in folders below it); Sync() settles
    // its file system.
    explicit FileBatch(std::filesystem::path folder);

    // Creates the missing parent folders; a failure is logged and returns false.
    bool Write(const std::filesystem::path& path, std::string_view bytes);
    // Counts folder changes made outside Write (deleted or created files) into the next Sync().
    void Changed() { dirty_ = true; }
    // Makes every write and change since the last Sync() durable; true at once when there was
    // none. False (logged) when the disk reported a failure: the data may not be whole.
    bool Sync();

private:
    bool SyncEachFile();

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> written_;
    bool dirty_ = false;
};

} // namespace plat
