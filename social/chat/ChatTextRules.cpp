/*
 * Decides which characters chat accepts and stars out banned words. IsAllowedText checks decoded
 * characters, RemoveSpaces works on bytes, and Mask converts to UTF-16, replaces matches in place
 * and converts back. Callers usually take the instance from Shared, which follows the configured
 * word list.
 */
#include "social/chat/ChatTextRules.h"

#include <algorithm>
#include <memory>

#include "platform/text/Utf.h"
#include "startup/config/StaticDataPool.h"

namespace {

// ASCII punctuation that chat accepts; the hyphen, underscore, apostrophe and grave accent are
// refused on purpose.
constexpr std::string_view kAsciiPunctuation = "~!@#$%^&*()+=|\\[]{}:;<,>?/\".";
constexpr std::u16string_view kWidePunctuation =
    u"\uFF0C\u3002\u3001\uFF1B\u2018\uFF1A\u201C\u201D\u3010\u3011\uFF01\uFF1F\uFFE5\uFF08\uFF09\u2026\u300A\u300B";

} // namespace

ChatTextRules::ChatTextRules(const std::vector<std::string>& words) {
    for (const std::string& w : words) {
        if (w.empty()) continue;
        std::u16string u = plat::Utf::ToUtf16(w);
        // The longest word in UTF-16 units bounds the inner loop of Mask, so it must cover
        // whatever enters words_.
        longest_ = std::max(longest_, u.size());
        words_.insert(std::move(u));
    }
}

bool ChatTextRules::IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool ChatTextRules::IsAllowedChar(char32_t c) {
    if (c >= 0x4E00 && c <= 0x9FA5) return true;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // The bound guards the narrowing cast: without it U+0121 would become 0x21 and pass as "!".
    // The 0xFFFF bound on the next test does the same for char16_t.
    if (c < 0x80 && kAsciiPunctuation.find(char(c)) != std::string_view::npos) return true;
    if (c <= 0xFFFF && kWidePunctuation.find(char16_t(c)) != std::u16string_view::npos) return true;
    return IsWhiteSpace(c);
}

bool ChatTextRules::IsAllowedText(std::string_view text) {
    // Validity is tested before decoding. Decode moves pos forward itself, which is why the loop
    // has no step of its own.
    if (text.empty() || !plat::Utf::IsValid(text)) return false;
    for (std::size_t pos = 0; pos < text.size();)
        if (!IsAllowedChar(plat::Utf::Decode(text, pos))) return false;
    return true;
}

std::string ChatTextRules::RemoveSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Working by bytes is sound in UTF-8, where the bytes of longer characters are all 0x80 or
    // above. "a b&c" becomes "abc"; the wide space U+3000 stays.
    for (char c : text)
        if (c != ' ' && c != '&') out += c;
    return out;
}

// Writes one star per unit, so length and positions hold and Mask can go on with its indexes. The
// search resumes behind each match: "aa" in "aaa" gives "**a".
void ChatTextRules::StarAll(std::u16string& text, const std::u16string& word) {
    for (std::size_t at = text.find(word); at != std::u16string::npos; at = text.find(word, at + word.size()))
        std::fill_n(text.begin() + long(at), word.size(), u'*');
}

std::string ChatTextRules::Mask(std::string_view text) const {
    std::u16string t = plat::Utf::ToUtf16(text);
    if (words_.empty()) return std::string(text);
    std::u16string piece;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t len = 1; len <= longest_ && i + len <= t.size(); ++len) {
            // Reads the text as masked so far, so an earlier match can hide a later one: with "ab"
            // and "bcd" listed, "abcd" becomes "**cd".
            piece.assign(t, i, len);
            if (words_.count(piece)) StarAll(t, piece);
        }
    return plat::Utf::ToUtf8(t);
}

std::string ChatTextRules::MaskEverySubstring(std::string_view text) const {
    std::u16string t = plat::Utf::ToUtf16(text);
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t len = 1; i + len <= t.size(); ++len) {
            const std::u16string piece = t.substr(i, len);
            if (words_.count(piece)) StarAll(t, piece);
        }
    return plat::Utf::ToUtf8(t);
}

const ChatTextRules& ChatTextRules::Shared() {
    static const std::vector<std::string> kNone;
    static std::vector<std::string> built;
    static std::unique_ptr<ChatTextRules> rules;
    const StaticDataPool* tables = StaticDataPool::instance;
    const std::vector<std::string>& words = tables ? tables->pbzList : kNone;
    // Compares the whole list on every call and rebuilds on a difference. A rebuild destroys the
    // old object, so use the returned reference at once and don't keep it. Without tables the list
    // is empty and Mask returns the text unchanged.
    if (!rules || words != built) {
        built = words;
        rules = std::make_unique<ChatTextRules>(words);
    }
    return *rules;
}
