#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace plat {

// Whole-file replacement that a crash cannot half-do: the bytes go to a temp file next to the
// target, are flushed to disk, and only then renamed over the target. Readers see the old file
// or the new one, never a mix.
class AtomicFile {
public:
    // Test seam: called after the temp file is complete and flushed, before the rename. Returning
    // true stops the write right there, as if the process had died (the temp file stays behind).
    using InterruptHook = std::function<bool()>;

    // `mode` is the permission of the new file (e.g. 0600); it is applied exactly, not through
    // the umask. Failures are logged with the path and return false.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      unsigned mode = 0644, const InterruptHook& interruptBeforeRename = {});
    // The same replacement without the flushes: a killed process still leaves the old file or
    // the new one, but after a power loss the new one may be empty or partial until its file
    // system has been synced (FileBatch does that once for many files).
    static bool WriteUnsynced(const std::filesystem::path& path, std::string_view bytes, unsigned mode = 0644);

    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

} // namespace plat
