#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace plat {
class Folders;
class PreferenceStore;
} // namespace plat

// The preference store of the game and the writable data folder it lives in, installed by the
// host (or a test) before the root object starts. The local-settings work builds the rest of
// the local settings on it.
class localStorage {
public:
    // Opens the preference store in `folders`' data folder; nullptr uninstalls.
    static void Install(const plat::Folders* folders);
    static const plat::Folders* folders();

    // Without an installed store: setItem is logged and dropped, getItem gives empty.
    static void setItem(std::string_view key, std::string_view value);
    static std::string getItem(std::string_view key);
};
