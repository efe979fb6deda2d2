/*
 * Replaces a file by writing a temp file beside it and renaming that over the target. Both public
 * writes run through Replace and differ in whether the file and its folder are flushed. The temp
 * name is fixed for each target, so the next write finds and removes what an interrupted one left.
 */
#include "platform/device/AtomicFile.h"

#include "platform/runtime/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

bool Fail(const std::filesystem::path& path, const char* step, int err) {
    Log::Error("Cannot write file " + path.string() + ": " + step + " failed: " + std::strerror(err));
    return false;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);  // best effort: makes the rename itself durable
    ::close(fd);
}

bool Replace(const std::filesystem::path& path, std::string_view bytes, unsigned mode, bool flush,
             const AtomicFile::InterruptHook& interruptBeforeRename) {
    const std::filesystem::path temp = AtomicFile::TempPathFor(path);
    ::unlink(temp.c_str());  // a leftover from an interrupted write; may carry another mode
    // Created for the owner alone; fchmod then sets the requested mode before any byte is written,
    // unaffected by the umask.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(path, "create temp", errno);
    auto abandon = [&](const char* step) {
        // Saved first, since close and unlink may overwrite errno before it is logged.
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(path, step, err);
    };
    if (::fchmod(fd, static_cast<mode_t>(mode)) != 0) return abandon("chmod");
    // A write may take fewer bytes than asked: if 6 of 10 are taken, the next round sends 4 from
    // offset 6.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abandon("write");
        }
        done += static_cast<std::size_t>(n);
    }
    if (flush && ::fsync(fd) != 0) return abandon("fsync");
    // Does not go through abandon, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(path, "close", err);
    }
    if (interruptBeforeRename && interruptBeforeRename()) {
        Log::Error("Write of " + path.string() + " interrupted before rename");
        return false;
    }
    // The temp file shares the target's folder, so the rename stays within one file system and
    // swaps the name in one step.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(path, "rename", err);
    }
    if (flush) SyncFolder(path.parent_path());
    return true;
}

} // namespace

std::filesystem::path AtomicFile::TempPathFor(const std::filesystem::path& path) {
    return path.string() + ".tmp";
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, unsigned mode,
                       const InterruptHook& interruptBeforeRename) {
    return Replace(path, bytes, mode, true, interruptBeforeRename);
}

bool AtomicFile::WriteUnsynced(const std::filesystem::path& path, std::string_view bytes, unsigned mode) {
    return Replace(path, bytes, mode, false, {});
}

} // namespace plat
