/*
 * Makes, fills and removes a folder whose name joins the process id and a counter, so that tests
 * running side by side do not share one.
 */
#include "TempFolder.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace sandboxtest {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("sandbox-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Process ids come round again, so an earlier run may have left this name behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(const std::string& relative, const std::string& bytes) const {
    auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace sandboxtest
