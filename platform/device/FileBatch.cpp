#include "platform/device/FileBatch.h"

#include "platform/device/AtomicFile.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainQueue.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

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

bool SyncEachFile(const fs::path& folder, const std::vector<fs::path>& written) {
    bool ok = true;
    std::set<fs::path> folders{folder};
    for (const fs::path& path : written) {
        if (!SyncPath(path, O_RDONLY)) ok = false;
        // The new names, and the new folders' names in theirs, up to the batch's folder.
        for (fs::path up = path.parent_path(); !up.empty() && up != folder && up != up.parent_path();
             up = up.parent_path())
            folders.insert(up);
    }
    for (const fs::path& f : folders)
        if (!SyncPath(f, O_RDONLY | O_DIRECTORY)) ok = false;
    return ok;
}

// What the worker found; logged on the main thread, where the log's readers are.
struct Outcome {
    bool ok = false;
    int wholeSystemError = 0; // errno of a syncfs that failed, 0 when it worked
};

Outcome SyncAll(const fs::path& folder, const std::vector<fs::path>& written) {
    Outcome out;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    out.ok = fd >= 0 && ::syncfs(fd) == 0;
    if (!out.ok) out.wholeSystemError = errno;
    if (fd >= 0) ::close(fd);
    // A file system that cannot be synced as a whole still syncs file by file.
    if (!out.ok) out.ok = SyncEachFile(folder, written);
    return out;
}

} // namespace

struct FileBatch::Worker {
    std::thread thread;
};

FileBatch::FileBatch(fs::path folder) : folder_(std::move(folder)), worker_(std::make_unique<Worker>()) {}

FileBatch::~FileBatch() {
    if (worker_->thread.joinable()) worker_->thread.join();
}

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

void FileBatch::SyncInBackground(std::function<void(bool onDisk)> done) {
    // The last sync's thread has posted its result and is ending, or has ended.
    if (worker_->thread.joinable()) worker_->thread.join();
    std::weak_ptr<char> alive = alive_;
    if (!dirty_) {
        MainQueue::Instance().Post([alive, done = std::move(done)] {
            if (!alive.expired()) done(true);
        });
        return;
    }
    // Taken out now, so that what is written while the sync runs counts into the next one.
    std::vector<fs::path> files = std::exchange(written_, {});
    dirty_ = false;
    worker_->thread = std::thread([this, alive, folder = folder_, files = std::move(files), done = std::move(done)]() mutable {
        const Outcome outcome = SyncAll(folder, files);
        MainQueue::Instance().Post([this, alive, outcome, folder, files = std::move(files), done = std::move(done)]() mutable {
            if (alive.expired()) return;
            if (outcome.wholeSystemError != 0)
                Log::Error("Cannot sync the file system of " + folder.string() + ": " +
                           std::strerror(outcome.wholeSystemError) + "; synced each file");
            if (!outcome.ok) {
                Log::Error("Files written under " + folder.string() + " may not be on disk");
                // Still not durable: the next sync tries them again.
                written_.insert(written_.begin(), files.begin(), files.end());
                dirty_ = true;
            }
            done(outcome.ok);
        });
    });
}

} // namespace plat
