// Drive files of the desktop client. The input is a drive file, then, after each NUL byte, the
// text of one more prologue it may use (p1, p2, ...); the checkout's shared prologues are read
// once at start, so that a `use` reads only memory, never a file the input names.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "FuzzSupport.h"
#include "app/DriveScript.h"

namespace {
std::map<std::string, std::string> shared;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    const std::filesystem::path folder = std::filesystem::path(fuzz::ResFolder()).parent_path() / "tests" / "drives" / "common";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".drive") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        shared[entry.path().stem().string()] = text.str();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    std::map<std::string, std::string> prologues = shared;
    const size_t end = input.find('\0');
    for (size_t at = end, n = 1; at != std::string_view::npos; ++n) {
        const size_t next = input.find('\0', at + 1);
        prologues["p" + std::to_string(n)] = std::string(input.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
        at = next;
    }
    std::string error;
    (void)DriveScript::Parse(input.substr(0, end), "fuzz.drive", error,
                             [&](const std::string& name, std::string& text, std::string& source) {
                                 const auto it = prologues.find(name);
                                 if (it == prologues.end()) return false;
                                 text = it->second;
                                 source = name + ".drive";
                                 return true;
                             });
    return 0;
}
