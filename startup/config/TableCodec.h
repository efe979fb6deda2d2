#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decoding of single cells and cell parts. Every decoder answers "no value" instead of guessing,
// so that a malformed cell can be reported with its table, line and column by the caller.
class TableCodec {
public:
    // Decimal integer: optional sign, digits, white space allowed around it. Out of range is no value.
    static std::optional<int32_t> ParseInt(std::string_view s) { return ParseInteger<int32_t>(s); }
    static std::optional<int64_t> ParseLong(std::string_view s) { return ParseInteger<int64_t>(s); }
    // Decimal number with "." as point, optional sign and exponent; no "inf" or "nan".
    static std::optional<float> ParseFloat(std::string_view s);

    // Splits at every separator; empty pieces are kept ("a##b" gives a, "", b).
    template <class F>
    static void SplitEach(std::string_view s, char sep, F&& each) {
        size_t start = 0;
        for (;;) {
            size_t end = s.find(sep, start);
            if (end == std::string_view::npos) {
                each(s.substr(start));
                return;
            }
            each(s.substr(start, end - start));
            start = end + 1;
        }
    }
    static void Split(std::string_view s, char sep, std::vector<std::string_view>& out);
    static std::vector<std::string_view> Split(std::string_view s, std::string_view sep);

    static std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);
    // The text markers a column may name.
    static std::string DollarToLineBreak(std::string_view s) { return ReplaceAll(s, "$", "\n"); }
    static std::string SlashNToLineBreak(std::string_view s) { return ReplaceAll(s, "/n", "\n"); }
    static std::string HashToCrLf(std::string_view s) { return ReplaceAll(s, "#", "\r\n"); }
    static std::string EscapedComma(std::string_view s) { return ReplaceAll(s, "\\\xEF\xBC\x8C", ","); }

    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    template <class T>
    static std::optional<T> ParseInteger(std::string_view s) {
        const char* p = s.data();
        const char* end = p + s.size();
        while (p < end && IsBlank(*p)) ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        // Up to 19 digits fit an unsigned 64-bit value, so the range is checked once at the end.
        const char* digits = p;
        uint64_t magnitude = 0;
        while (p < end && unsigned(*p - '0') <= 9 && p - digits < 19) magnitude = magnitude * 10 + unsigned(*p++ - '0');
        if (p == digits) return std::nullopt;
        while (p < end && IsBlank(*p)) ++p;
        if (p != end) return std::nullopt;
        const uint64_t limit = uint64_t(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
        if (magnitude > limit) return std::nullopt;
        if (negative) return magnitude == limit ? std::numeric_limits<T>::min() : T(-int64_t(magnitude));
        return T(magnitude);
    }

    // Length in UTF-16 units, the way line lengths are counted by the table format.
    static size_t Utf16Length(std::string_view s);
};
