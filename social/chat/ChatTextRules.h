#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// What a player may write into chat (and into the other free texts that reuse it): the
// characters allowed, and the masking of banned words. Positions and lengths are UTF-16 units,
// as the game counts them.
class ChatTextRules {
public:
    // The banned words; empty entries are ignored.
    explicit ChatTextRules(const std::vector<std::string>& words);

    // One or more characters, each of the allowed set (empty is refused).
    static bool IsAllowedText(std::string_view text);
    static bool IsAllowedChar(char32_t c);
    static bool IsWhiteSpace(char32_t c);
    // Drops every ASCII space and every "&".
    static std::string RemoveSpaces(std::string_view text);

    // Masks banned words as the game always has: every substring, start by start and shortest
    // first, of the text as masked so far; a listed one has all its occurrences starred. Only
    // substrings no longer than the longest word are looked up, which gives the same result.
    std::string Mask(std::string_view text) const;
    // The same scan over every substring of the text, as a reference for Mask.
    std::string MaskEverySubstring(std::string_view text) const;

    // The rules over StaticDataPool's banned-word list, rebuilt when that list changes.
    static const ChatTextRules& Shared();

private:
    static void StarAll(std::u16string& text, const std::u16string& word);
    std::unordered_set<std::u16string> words_;
    std::size_t longest_ = 0;
};
