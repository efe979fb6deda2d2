/*
 * Low-level text routines for table cells: float parsing, splitting, replacing and counting UTF-16
 * units. Split results are views into the input, whose buffer must outlive them, while ReplaceAll
 * builds a new string. ParseFloat reports bad text as an empty optional and leaves the error to
 * its caller.
 */
#include "startup/config/TableCodec.h"

#include <charconv>
#include <limits>
#include <type_traits>

namespace {



std::string_view Trim(std::string_view s) {
    while (!s.empty() && TableCodec::IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && TableCodec::IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace


std::optional<float> TableCodec::ParseFloat(std::string_view s) {
    s = Trim(s);
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is stripped here and applied at the end.
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A digit or dot must follow the sign, because from_chars would itself accept a second minus,
    // inf or nan. So +-5 gives no value.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    // The whole text has to be consumed: 1.5x is rejected, and so is a number outside the range of
    // float.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return negative ? -value : value;
}

void TableCodec::Split(std::string_view s, char sep, std::vector<std::string_view>& out) {
    out.clear();
    SplitEach(s, sep, [&](std::string_view piece) { out.push_back(piece); });
}

std::vector<std::string_view> TableCodec::Split(std::string_view s, std::string_view sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t end = s.find(sep, start);
        if (end == std::string_view::npos) {
            // The rest is pushed even when empty, so splitting a,b, at the comma gives three
            // pieces.
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, end - start));
        start = end + sep.size();
    }
}

std::string TableCodec::ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    size_t start = 0;
    for (;;) {
        size_t hit = s.find(from, start);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(start, hit - start));
        out.append(to);
        // The search resumes after the match in the source, so inserted text is not scanned again:
        // replacing aa with b turns aaa into ba.
        start = hit + from.size();
    }
    out.append(s.substr(start));
    return out;
}

// Counts from lead bytes alone, without checking that the text is valid UTF-8. A one-byte letter
// and a four-byte character give 1 + 2 = 3.
size_t TableCodec::Utf16Length(std::string_view s) {
    size_t units = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += (c >= 0xF0) ? 2 : 1;      // four-byte sequences are surrogate pairs
    }
    return units;
}
