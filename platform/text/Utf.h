#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// UTF-8 <-> UTF-16 and text lengths counted in UTF-16 code units, the way the game counts
// characters (a character outside the basic plane counts 2). Invalid UTF-8 never throws: each
// maximal ill-formed subsequence becomes one U+FFFD, and a lone surrogate in UTF-16 does too.
class Utf {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point starting at `pos` and moves `pos` past it (past the ill-formed
    // bytes for U+FFFD). `pos` must be below text.size().
    static char32_t Decode(std::string_view text, std::size_t& pos);
    static void Append(std::string& out, char32_t codePoint);

    static bool IsValid(std::string_view text);
    static std::string Sanitize(std::string_view text);

    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);

    static std::size_t Utf16Length(std::string_view utf8);
    // Units [start, start + count) of the UTF-16 form, clamped to the text. A cut through a
    // surrogate pair leaves a lone half, which comes back as U+FFFD.
    static std::string Utf16Substring(std::string_view utf8, std::size_t start,
                                      std::size_t count = std::string_view::npos);
};

} // namespace plat
