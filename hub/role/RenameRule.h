#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The naming rules of a role name: banned words, the allowed characters and the rules checked
// after the diamond confirm. Tips are the game's own texts.
class RenameRule {
public:
    explicit RenameRule(const std::vector<std::string>& bannedWords);
    // The rules over the banned words of the loaded tables (rebuilt when the list changes).
    static const RenameRule& Current();

    // The banned word found first: by start position, then by length; none when clean. Only
    // substrings up to the longest banned word are looked up, so a long paste stays cheap.
    std::optional<std::string> FindBanned(std::string_view text) const { return FindBanned(text, false); }
    // The same with the longest match first at each start (the squad names and notices).
    std::optional<std::string> FindBanned(std::string_view text, bool longestFirst) const;
    // Ideographs U+4E00..U+9FA5, underscore, ASCII letters and digits, at least one.
    static bool MatchesPattern(std::string_view text);
    // The tip of the first rule the text breaks before the confirm; empty when it passes.
    std::string CheckBeforeConfirm(std::string_view text) const;
    // The tip of the first rule broken after the confirm (diamonds first); empty when it passes.
    std::string CheckOnConfirm(std::string_view text, long long diamonds) const;

    static constexpr long long kPrice = 100;
    static constexpr std::size_t kMaxLength = 6; // in UTF-16 units, as the input counts them

private:
    // Looked up by view, so that no substring is copied.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> words_;
    std::size_t longest_ = 0; // code points
};
