#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decoding of single cells and cell parts. Every decoder answers "no value" instead of guessing,
// so that a malformed cell can be reported with its table, line and column by the caller.
class TableCodec {
public:
    // Decimal integer: optional sign, digits, white space allowed around it. Out of range is no value.
    static std::optional<int32_t> ParseInt(std::string_view s);
    static std::optional<int64_t> ParseLong(std::string_view s);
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

    // Length in UTF-16 units, the way line lengths are counted by the table format.
    static size_t Utf16Length(std::string_view s);
};
