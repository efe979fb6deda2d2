#pragma once
// The shipped folder every benchmark reads, found through the source tree so that a run from any
// folder measures the same thing.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace bench {

inline bool& ResMissing() {
    static bool missing = false;
    return missing;
}

// res/ of the source tree; CLIENT_RES_DIR points a run at another folder. The settings file is
// read from the same place (GameSettings honours the variable), never from the working folder.
inline const std::filesystem::path& ResFolder() {
    static const std::filesystem::path res = [] {
        const char* env = std::getenv("CLIENT_RES_DIR");
        std::filesystem::path p = env && *env ? std::filesystem::path(env) : std::filesystem::path(CLIENT_SOURCE_DIR) / "res";
        ::setenv("CLIENT_RES_DIR", p.c_str(), 1);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p / "settings.json", ec)) {
            std::fprintf(stderr, "bench: %s holds no settings.json: nothing here would measure the shipped content\n",
                         p.c_str());
            ResMissing() = true;
        }
        return p;
    }();
    return res;
}

} // namespace bench
