#pragma once
#include <filesystem>
#include <functional>
#include <set>
#include <string>

// What a power loss would leave of the files renamed into place under one folder: wrappers of
// rename, fsync, fdatasync and syncfs in this test binary (forwarding to the C library) count
// the flushes and keep the files whose bytes or whose name no flush has made durable yet. A
// file counts as durable once its bytes were flushed (before or after its rename) and its
// folder was flushed after the rename, or once a whole file system was synced. One ledger at a
// time; the wrappers only forward while none is installed (and no SyncHold holds them).
class DiskSyncLedger {
public:
    explicit DiskSyncLedger(std::filesystem::path watched);
    ~DiskSyncLedger();
    DiskSyncLedger(const DiskSyncLedger&) = delete;
    DiskSyncLedger& operator=(const DiskSyncLedger&) = delete;

    // fsync and fdatasync of files and folders under the watched folder, and every syncfs.
    int Syncs() const;
    // Files under the watched folder renamed into place and not yet durable.
    std::set<std::filesystem::path> NotDurable() const;

    // Called before each rename, anywhere, with its two paths (e.g. to look at a store file
    // about to replace the old one while the ledger tells what is durable).
    std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> beforeRename;
};
