#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Shared by the fuzz targets: each target is one parser of outside input fed by libFuzzer.
namespace fuzz {

// Log lines cost more than the parsing they report; the targets run silent. FUZZ_LOG=1 keeps
// them (for replaying one input).
void QuietLogs();

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The checkout's res/ folder (the shipped files templates and tables include).
std::string ResFolder();

// A fresh folder under the temp folder, made once per process and removed when it ends.
const std::string& ScratchFolder();

} // namespace fuzz
