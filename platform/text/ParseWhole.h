#pragma once
#include <charconv>
#include <string_view>

namespace plat {

// Whether the whole of `text` is one decimal integer of T (no spaces, no trailing characters);
// `out` holds it then.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

} // namespace plat
