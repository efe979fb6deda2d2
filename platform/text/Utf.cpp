/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Decode is the single reader of
 * UTF-8, and validation, cleaning, conversion and length counting all loop over it; Append is the
 * single writer. Decode moves the position by at least one byte for each call, which is what ends
 * those loops. Both replace what they cannot represent with U+FFFD, so the other methods need no
 * error path of their own.
 */
#include "platform/text/Utf.h"

namespace plat {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
} // namespace

char32_t Utf::Decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // Lead byte -> sequence length and the allowed range of the second byte (this is what
    // rejects overlong forms, surrogates and values above U+10FFFF).
    int length = 0;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp = 0;
    // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        // E0 80 80 would be a three-byte form of U+0000, and ED A0 80 would be the surrogate
        // U+D800; the narrowed ranges stop both at the second byte.
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        // A stray continuation byte or an impossible lead uses up one byte, so decoding resumes at
        // the next.
        ++pos;
        return kReplacement;
    }
    std::size_t i = pos + 1;
    for (int n = 1; n < length; ++n, ++i) {
        if (i >= text.size()) {
            pos = i;
            return kReplacement;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        const bool ok = n == 1 ? (c >= lo && c <= hi) : IsContinuation(c);
        if (!ok) {
            pos = i;  // the offending byte starts the next sequence
            return kReplacement;
        }
        // Each continuation byte adds six bits. E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    pos = i;
    return cp;
}

void Utf::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Utf::IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // Length alone does not settle it: the cut-off sequence F0 90 80 at the end of the text
        // also uses three bytes, so the bytes themselves are compared.
        if (Decode(text, pos) == kReplacement) {
            // A literal U+FFFD (EF BF BD) is valid; anything else that decodes to it is not.
            if (pos - start != 3 || text.substr(start, 3) != "\xEF\xBF\xBD") return false;
        }
    }
    return true;
}

// Valid text is copied unchanged. Otherwise the result may be longer, since one bad byte becomes
// the three bytes of U+FFFD.
std::string Utf::Sanitize(std::string_view text) {
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t pos = 0; pos < text.size();) Append(out, Decode(text, pos));
    return out;
}

std::u16string Utf::ToUtf16(std::string_view utf8) {
    std::u16string out;
    // The byte count is an upper bound: four bytes give two units, and shorter sequences give one.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = Decode(utf8, pos);
        if (cp >= 0x10000) {
            // U+1F600 minus 0x10000 is 0xF600; its upper bits give D83D and its low ten bits DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf::ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(utf16[i + 1]) - 0xDC00));
            ++i;
        } else {
            Append(out, u);  // a lone surrogate becomes U+FFFD in Append
        }
    }
    return out;
}

// Counts exactly the units ToUtf16 would produce, without building the string.
std::size_t Utf::Utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < utf8.size();) n += Decode(utf8, pos) >= 0x10000 ? 2 : 1;
    return n;
}

std::string Utf::Utf16Substring(std::string_view utf8, std::size_t start, std::size_t count) {
    const std::u16string units = ToUtf16(utf8);
    // substr throws when start lies beyond the end, so this returns an empty string first. A count
    // that is too large is cut by substr.
    if (start >= units.size()) return {};
    return ToUtf8(std::u16string_view(units).substr(start, count));
}

} // namespace plat
