#include "platform/widgets/TextMeasurer.h"

#include <cctype>

namespace plat {

namespace {
// Ideographs, kana, hangul, full-width forms and the symbols past them.
bool IsWide(uint32_t cp) { return cp >= 0x2E80; }

// Marks that close what stands before them; a line that started with one would leave it
// hanging alone ("？" under its sentence), so it always stays with the glyph before it.
bool IsClosing(uint32_t cp) {
    switch (cp) {
    case '!': case ')': case ',': case '.': case ':': case ';': case '?': case ']': case '}':
    case 0x2019: case 0x201D: case 0x2026: case 0x2025: // ’ ” … ‥
    case 0x3001: case 0x3002: case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011:
    case 0x3015: case 0x3017: case 0x3019: case 0x301B: // 、 。 〉 》 」 』 】 〕 〗 〙 〛
    case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
    case 0xFF3D: case 0xFF5D: case 0xFF60: case 0xFF61: case 0xFF63: case 0xFF64: // ！ ） ， ． ： ； ？ ］ ｝ ｠ ｡ ｣ ､
        return true;
    default: return false;
    }
}
} // namespace

uint32_t TextMeasurer::NextCodePoint(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    uint32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
    else { ++i; return 0xFFFD; }
    if (i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += size_t(extra) + 1;
    return cp;
}

int TextMeasurer::CodePointCount(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++n) NextCodePoint(s, i);
    return n;
}

float TextMeasurer::Advance(uint32_t cp, int fontSize) {
    return cp < 0x80 ? 0.5f * float(fontSize) : float(fontSize);
}

float TextMeasurer::LineWidth(std::string_view line, int fontSize, int spacingX) {
    float w = 0;
    int n = 0;
    for (size_t i = 0; i < line.size(); ++n) w += Advance(NextCodePoint(line, i), fontSize);
    if (n > 1) w += float(spacingX) * float(n - 1);
    return w;
}

float TextMeasurer::TextHeight(int lines, int fontSize, int spacingY) {
    if (lines <= 0) return 0;
    return float(lines) * float(fontSize) + float(lines - 1) * float(spacingY);
}

void TextMeasurer::Wrap(std::string_view text, int fontSize, int spacingX, float maxWidth,
                        std::vector<std::string>& lines) {
    lines.clear();
    size_t para = 0;
    for (;;) {
        const size_t nl = text.find('\n', para);
        const std::string_view p = text.substr(para, nl == std::string_view::npos ? std::string_view::npos : nl - para);
        if (maxWidth <= 0) {
            lines.emplace_back(p);
        } else {
            // A line may end at a space (dropped) or between two characters when either is a
            // wide (CJK) one, since those scripts break between any two characters: without
            // the second, a number before a long Chinese sentence was left alone on its line.
            // Never before a closing mark: the break moves back to the one before.
            size_t start = 0, breakCut = std::string_view::npos, breakNext = 0;
            size_t olderCut = std::string_view::npos, olderNext = 0;
            size_t lastOpen = 0; // the line's last glyph that is neither a closing mark nor a space
            float w = 0;
            int glyphs = 0;
            uint32_t prev = 0;
            size_t i = 0;
            auto breakAt = [&](size_t cut, size_t next) {
                olderCut = breakCut;
                olderNext = breakNext;
                breakCut = cut;
                breakNext = next;
            };
            while (i < p.size()) {
                const size_t at = i;
                const uint32_t cp = NextCodePoint(p, i);
                const bool closing = IsClosing(cp);
                // A space just before the mark is no place to break either.
                if (closing && breakCut != std::string_view::npos && breakNext == at) {
                    breakCut = olderCut;
                    breakNext = olderNext;
                    olderCut = std::string_view::npos;
                }
                if (glyphs > 0 && cp != ' ' && !closing && (IsWide(cp) || IsWide(prev))) breakAt(at, at);
                const float add = Advance(cp, fontSize) + (glyphs > 0 ? float(spacingX) : 0.0f);
                if (glyphs > 0 && w + add > maxWidth && cp != ' ') {
                    size_t cut = at, next = at;
                    if (breakCut != std::string_view::npos && breakCut > start) {
                        cut = breakCut;
                        next = breakNext;
                    } else if (closing) {
                        // No place to break: the glyph before the mark goes down with it, or,
                        // on a line of that one glyph, the mark stays on it past the width.
                        cut = next = lastOpen;
                    }
                    if (cut > start) {
                        lines.emplace_back(p.substr(start, cut - start));
                        start = next;
                        breakCut = olderCut = std::string_view::npos;
                        lastOpen = start;
                        i = start;
                        w = 0;
                        glyphs = 0;
                        prev = 0;
                        continue;
                    }
                }
                if (cp == ' ') breakAt(at, at + 1);
                if (!closing && cp != ' ') lastOpen = at;
                w += add;
                ++glyphs;
                prev = cp;
            }
            lines.emplace_back(p.substr(start));
        }
        if (nl == std::string_view::npos) break;
        para = nl + 1;
    }
}

size_t TextMeasurer::MarkupTagLength(std::string_view t, size_t i) {
    if (i >= t.size() || t[i] != '[') return 0;
    auto rest = t.substr(i);
    if (rest.starts_with("[-]")) return 3;
    if (rest.starts_with("[u]")) return 3;
    if (rest.starts_with("[/u]")) return 4;
    if (rest.starts_with("[~]")) return 3;
    for (size_t len : {size_t(6), size_t(8)}) {
        if (rest.size() < len + 2 || rest[len + 1] != ']') continue;
        bool hex = true;
        for (size_t k = 1; k <= len; ++k)
            if (!std::isxdigit(static_cast<unsigned char>(rest[k]))) hex = false;
        if (hex) return len + 2;
    }
    return 0;
}

std::string TextMeasurer::EscapeMarkup(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    for (char c : t) {
        out.push_back(c);
        if (c == '[') out += "[~]";
    }
    return out;
}

std::string TextMeasurer::StripMarkup(std::string_view t) {
    std::string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        if (const size_t n = MarkupTagLength(t, i)) {
            i += n;
            continue;
        }
        out.push_back(t[i++]);
    }
    return out;
}

} // namespace plat
