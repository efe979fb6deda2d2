#include "platform/device/FileBatch.h"

#include "platform/device/AtomicFile.h"
#include "platform/runtime/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <system_error>
#include <unistd.h>

namespace plat {

namespace fs = std::filesystem;

namespace {

bool SyncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

FileBatch::FileBatch(fs::path folder) : folder_(std::move(folder)) {}

bool FileBatch::Write(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        Log::Error("Cannot create folder " + path.parent_path().string() + ": " + ec.message());
        return false;
    }
    dirty_ = true;
    if (!AtomicFile::WriteUnsynced(path, bytes)) return false;
    written_.push_back(path);
    return true;
}

bool FileBatch::Sync() {
    if (!dirty_) return true;
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = fd >= 0 && ::syncfs(fd) == 0;
    const int err = errno;
    if (fd >= 0) ::close(fd);
    // A file system that cannot be synced as a whole still syncs file by file.
    if (!ok) {
        Log::Error("Cannot sync the file system of " + folder_.string() + ": " + std::strerror(err) +
                   "; syncing each file");
        ok = SyncEachFile();
    }
    if (!ok) {
        Log::Error("Files written under " + folder_.string() + " may not be on disk");
        return false;
    }
    written_.clear();
    dirty_ = false;
    return true;
}

bool FileBatch::SyncEachFile() {
    bool ok = true;
    std::set<fs::path> folders{folder_};
    for (const fs::path& path : written_) {
        if (!SyncPath(path, O_RDONLY)) ok = false;
        // The new names, and the new folders' names in theirs, up to the batch's folder.
        for (fs::path up = path.parent_path(); !up.empty() && up != folder_ && up != up.parent_path();
             up = up.parent_path())
            folders.insert(up);
    }
    for (const fs::path& folder : folders)
        if (!SyncPath(folder, O_RDONLY | O_DIRECTORY)) ok = false;
    return ok;
}

} // namespace plat
