#pragma once
#include "platform/device/AtomicFile.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace plat {

// A text-to-text table kept as one JSON object in one file, replaced atomically on every save.
// The preference store and the credential store are both this.
//
// A file that cannot be read or parsed is never thrown away: loading logs an error naming the
// file and yields an empty table, the bad file stays where it is, and the first save after that
// first keeps a copy of it next to it ("<file>.bad", or ".bad.N" when taken) before writing the
// new table. If no copy can be made, the save is refused and the bad file left untouched.
class StringMapFile {
public:
    using Map = std::map<std::string, std::string, std::less<>>;

    // `kind` names the store in log lines ("preference store"); `mode` is the file permission.
    StringMapFile(std::filesystem::path path, std::string kind, unsigned mode);

    // Replaces the table with the file's contents (empty when missing or bad); the temp file of
    // an interrupted save is removed, never read.
    void Load();
    // Empty when the key is not in the table. The key is UTF-8 cleaned as Set cleans it, so any
    // bytes find what Set stored under them (keys differing only in invalid bytes share one entry).
    std::string Get(std::string_view key) const;
    // Stores the value (UTF-8 cleaned, so memory and disk agree after a reload; an empty value
    // removes the key) and saves the table when it changed. False when the save failed; the
    // new value stays in the table either way.
    bool Set(std::string_view key, std::string_view value);
    const Map& Entries() const { return entries_; }

    const std::filesystem::path& Path() const { return path_; }
    // True after a load found a bad file that has not yet been kept aside.
    bool HoldsBadFile() const { return badOnDisk_; }
    void SetInterruptBeforeRename(AtomicFile::InterruptHook hook) { interrupt_ = std::move(hook); }

private:
    void RemoveStaleTemp();
    bool KeepBadFile();
    bool Save();

    std::filesystem::path path_;
    std::string kind_;
    unsigned mode_;
    Map entries_;
    bool badOnDisk_ = false;
    AtomicFile::InterruptHook interrupt_;
};

} // namespace plat
