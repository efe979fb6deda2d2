/*
 * Splits the text at its bars and parses each part strictly, so a caller gets either a complete
 * reward or nothing.
 */
#include "hub/bag/RewardString.h"

#include <charconv>

namespace {

template <typename T>
bool Whole(std::string_view s, T& out) {
    // Rejects an empty part, trailing characters as in "12x", and a number too large for T.
    if (s.empty()) return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

} // namespace

std::optional<RewardString> RewardString::Parse(std::string_view text) {
    RewardString r;
    const size_t a = text.find('|');
    if (a == std::string_view::npos) return std::nullopt;
    const size_t b = text.find('|', a + 1);
    if (!Whole(text.substr(0, a), r.type)) return std::nullopt;
    // With no second bar, "2|1001" keeps num at 0, whereas "2|1001|" fails on its empty amount.
    if (b == std::string_view::npos) {
        if (!Whole(text.substr(a + 1), r.id)) return std::nullopt;
        return r;
    }
    if (!Whole(text.substr(a + 1, b - a - 1), r.id)) return std::nullopt;
    const std::string_view rest = text.substr(b + 1);
    if (rest.find('|') != std::string_view::npos || !Whole(rest, r.num)) return std::nullopt;
    return r;
}
