#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace plat {

// Whole-file replacements whose flush to disk is put off to one sync for all of them. Each
// Write replaces its file through a temp file and a rename, so a killed process leaves the old
// or the new file, never a mix; but until a sync reports success a power loss may leave a new
// file empty or partial. Record anything as done only after that. One sync of the file system
// instead of two per file keeps a download of many small files from waiting on the disk.
class FileBatch {
public:
    // `folder`: where the batch's files lie (they may be in folders below it); a sync settles
    // its file system.
    explicit FileBatch(std::filesystem::path folder);
    // Waits for a sync still running: its thread never outlives the batch.
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // Creates the missing parent folders; a failure is logged and returns false.
    bool Write(const std::filesystem::path& path, std::string_view bytes);
    // Counts folder changes made outside Write (deleted or created files) into the next sync.
    void Changed() { dirty_ = true; }
    // Makes every write and change so far durable on a thread of its own: a file-system sync
    // also waits for other programs' writes, and can take seconds the frames must not stand
    // still for. `done` gets true once it is all on disk, false (logged) when the disk reported
    // a failure and the data may not be whole; it runs on the main thread from its queue, never
    // inside this call, and not once the batch is gone. Writes made meanwhile wait for the next
    // sync. One at a time: ask again only after `done`.
    void SyncInBackground(std::function<void(bool onDisk)> done);

private:
    struct Worker;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> written_;
    bool dirty_ = false;
    std::unique_ptr<Worker> worker_;
    // Tells a result arriving from the queue whether the batch is still there.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace plat
