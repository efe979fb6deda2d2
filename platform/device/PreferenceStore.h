#pragma once
#include "platform/device/AtomicFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace plat {

class Folders;
class StringMapFile;

// Small text settings, key to text. A key never written reads as empty; writing an empty text
// is the same as never having written it. Every write goes to disk at once through an atomic
// replace of the store file, so an interrupted write leaves the previous store intact and the
// in-memory value stays in force for the session. Main thread only.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    explicit PreferenceStore(const Folders& folders, std::string_view fileName = kFileName);
    ~PreferenceStore();

    std::string Get(std::string_view key) const;
    // Returns false when the value could not be stored on disk (logged; it is kept in memory).
    bool Set(std::string_view key, std::string_view value);

    void SetInterruptBeforeRename(AtomicFile::InterruptHook hook);

private:
    std::unique_ptr<StringMapFile> file_;
};

} // namespace plat
