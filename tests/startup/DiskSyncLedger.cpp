/*
 * Replaces the C library's rename and flush calls inside the test binary and records what each
 * successful call makes durable. A rename adds its target to the pending map, later flushes set
 * that entry's two flags, and the entry goes once both are set. All state is file-wide and guarded
 * by one mutex, and the ledger object switches the recording on and off.
 */
#include "DiskSyncLedger.h"

#include "SyncHold.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace fs = std::filesystem;

namespace {

struct Entry {
    bool bytes = false;
    bool name = false;
};

// Held across the real rename and its bookkeeping, so no flush is recorded between the two.
std::mutex mutex;
DiskSyncLedger* ledger = nullptr;
fs::path watched;
int syncs = 0;
std::map<fs::path, Entry> pending;
std::set<fs::path> flushedTemps; // flushed before their rename

// Looks up the next definition after this binary's own, since calling the function by name would
// recurse into the wrapper.
template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

fs::path PathOf(int fd) {
    std::error_code ec;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
}

// Compares path text only. The watched folder itself gives "." and passes, which lets a flush of
// that folder count.
bool Under(const fs::path& path) {
    const auto rel = path.lexically_relative(watched);
    return !rel.empty() && *rel.begin() != "..";
}

// The caller must hold the mutex and keep the descriptor open, because the path is read from it.
void Flushed(int fd) {
    if (!ledger) return;
    const fs::path path = PathOf(fd);
    if (path.empty() || !Under(path)) return;
    ++syncs;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        // A folder flush covers the names of its direct children, not those in subfolders.
        for (auto& [file, entry] : pending)
            if (file.parent_path() == path) entry.name = true;
    } else if (auto it = pending.find(path); it != pending.end()) {
        it->second.bytes = true;
    } else {
        // Remembered so that a later rename of this file can start with its bytes already durable.
        flushedTemps.insert(path);
    }
    std::erase_if(pending, [](const auto& p) { return p.second.bytes && p.second.name; });
}

} // namespace

extern "C" int rename(const char* from, const char* to) __THROW {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    std::unique_lock lock(mutex);
    if (ledger && ledger->beforeRename) {
        auto hook = ledger->beforeRename;
        // The hook may call NotDurable or Syncs, which take this non-recursive mutex and would
        // deadlock if it were still held.
        lock.unlock();
        hook(from, to);
        lock.lock();
    }
    const int rc = real(from, to);
    if (rc == 0 && ledger) {
        const fs::path source = fs::absolute(from).lexically_normal(), target = fs::absolute(to).lexically_normal();
        // The name starts as not durable even if the folder was flushed earlier. Erasing the
        // source keeps a new file under the same temporary name from inheriting the flush.
        if (Under(target)) pending[target] = Entry{flushedTemps.erase(source) > 0, false};
    }
    return rc;
}

extern "C" int fsync(int fd) {
    static const auto real = Real<int (*)(int)>("fsync");
    if (SyncHold::Fails(false)) return -1;
    const int rc = real(fd);
    std::lock_guard lock(mutex);
    if (rc == 0) Flushed(fd);
    return rc;
}

extern "C" int fdatasync(int fd) {
    static const auto real = Real<int (*)(int)>("fdatasync");
    if (SyncHold::Fails(false)) return -1;
    const int rc = real(fd);
    std::lock_guard lock(mutex);
    if (rc == 0) Flushed(fd);
    return rc;
}

extern "C" int syncfs(int fd) __THROW {
    static const auto real = Real<int (*)(int)>("syncfs");
    if (SyncHold::Fails(true)) return -1;
    const int rc = real(fd);
    std::lock_guard lock(mutex);
    if (rc == 0 && ledger) {
        ++syncs;
        pending.clear();
        flushedTemps.clear();
    }
    return rc;
}

DiskSyncLedger::DiskSyncLedger(fs::path folder) {
    std::lock_guard lock(mutex);
    ledger = this;
    watched = fs::absolute(folder).lexically_normal();
    syncs = 0;
    pending.clear();
    flushedTemps.clear();
}

DiskSyncLedger::~DiskSyncLedger() {
    std::lock_guard lock(mutex);
    ledger = nullptr;
}

int DiskSyncLedger::Syncs() const {
    std::lock_guard lock(mutex);
    return syncs;
}

std::set<fs::path> DiskSyncLedger::NotDurable() const {
    std::lock_guard lock(mutex);
    std::set<fs::path> out;
    for (const auto& [file, entry] : pending) out.insert(file);
    return out;
}
