/*
 * Silences logging and locates the folders the fuzz targets share.
 */
#include "FuzzSupport.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/runtime/Log.h"

namespace fuzz {

void QuietLogs() {
    const char* keep = std::getenv("FUZZ_LOG");
    if (keep && std::string_view(keep) == "1") return;
    plat::Log::SetSink([](bool, std::string_view) {});
}

std::string ResFolder() { return std::string(CLIENT_SOURCE_DIR) + "/res"; }

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        // The process id keeps targets running in parallel out of each other's folder.
        auto dir = std::filesystem::temp_directory_path() / ("client-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir.string();
    }();
    static const bool removedAtExit = [] {
        // Registered after folder is built, so this handler runs before that string is destroyed.
        std::atexit([] {
            std::error_code ec;
            // With ec, a failed removal does not throw during exit.
            std::filesystem::remove_all(folder, ec);
        });
        return true;
    }();
    (void)removedAtExit;
    return folder;
}

} // namespace fuzz
