#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The one text measurer every backend shares, with fixed metrics: an ASCII glyph advances half
// the font size, any other glyph the full size, and a line is the font size plus the line
// spacing tall. Layout is therefore the same in tests, headless runs and a window.
class TextMeasurer {
public:
    // Next code point of UTF-8 text at i (i moves past it); a malformed byte reads as U+FFFD.
    static uint32_t NextCodePoint(std::string_view s, size_t& i);
    static int CodePointCount(std::string_view s);

    static float Advance(uint32_t codePoint, int fontSize);
    // Width of one line: advances plus spacingX between glyphs.
    static float LineWidth(std::string_view line, int fontSize, int spacingX);
    static float TextHeight(int lines, int fontSize, int spacingY);

    // Breaks text into lines at '\n' and, when maxWidth > 0, wherever a line would grow wider
    // than maxWidth (at the last space if there is one, else between glyphs).
    static void Wrap(std::string_view text, int fontSize, int spacingX, float maxWidth,
                     std::vector<std::string>& lines);

    // Removes colour "[RRGGBB]" / "[RRGGBBAA]" / "[-]", underline "[u]" / "[/u]" and the empty
    // tag "[~]"; any other bracket stays as text.
    static std::string StripMarkup(std::string_view text);
    // Length of the markup tag starting at text[i] ('['), or 0 when it is no tag.
    static size_t MarkupTagLength(std::string_view text, size_t i);
    // Text that prints as `text` inside a markup label: every "[" is followed by the empty tag,
    // so no tag can start there. Used wherever untrusted text is put into markup.
    static std::string EscapeMarkup(std::string_view text);
};

} // namespace plat
