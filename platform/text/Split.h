#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The pieces of `text` between every `sep` (empty pieces kept, so "a||b" gives three), as the
// game's line and field formats are read.
inline std::vector<std::string> Split(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    if (sep.empty()) {
        out.emplace_back(text);
        return out;
    }
    for (size_t at = 0;;) {
        const size_t end = text.find(sep, at);
        out.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos) return out;
        at = end + sep.size();
    }
}

} // namespace plat
