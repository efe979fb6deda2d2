#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Folders;
class PreferenceStore;
} // namespace plat

// The preference store of the game and the writable data folder it lives in, installed by the
// host (or a test) before the root object starts. A key never written reads as empty; there is
// no delete (an empty value is the same as none).
class localStorage {
public:
    // Opens the preference store in `folders`' data folder; nullptr uninstalls.
    static void Install(const plat::Folders* folders);
    static const plat::Folders* folders();

    // Without an installed store: setItem is logged and dropped, getItem gives empty.
    static void setItem(std::string_view key, std::string_view value);
    static std::string getItem(std::string_view key);

    // The settings-file operations of Tools.
    static bool CreateFile(std::string_view path, std::string_view filename, std::string_view info);
    static bool DeleteFile(std::string_view path, std::string_view name);
    static std::vector<std::string> LoadFile(std::string_view path, std::string_view name);
};
