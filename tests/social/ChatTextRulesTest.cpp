/*
 * Checks the chat text rules without any scene: which characters are accepted, how banned words
 * are masked, and whether Mask agrees with MaskEverySubstring on random text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "social/chat/ChatTextRules.h"

namespace {

TEST(ChatTextRules, CharactersAreTestedOnePerCodePoint) {
    const char* allowed[] = {"Ab9", "中文字", "~!@#$%^&*()+=|\\[]{}:;<,>?/\".", "，。、；‘：“”【】！？￥（）…《》",
                             "\t\n\r\u0085\u00A0\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000", "\u4E00\u9FA5"};
    // One refused character refuses the whole text, as "a\xff" shows, and so does an empty string.
    // U+4DFF and U+9FA6 lie just outside the accepted ends U+4E00 and U+9FA5.
    const char* refused[] = {"-", "_", "'", "`", "\u2019", "\U0001F600", "é", "한", "\u9FA6", "\u4DFF", "a\xff", "\u200B", ""};
    for (const char* t : allowed) EXPECT_TRUE(ChatTextRules::IsAllowedText(t)) << t;
    for (const char* t : refused) EXPECT_FALSE(ChatTextRules::IsAllowedText(t)) << t;
}

TEST(ChatTextRules, MaskingCountsUtf16UnitsAndKeepsTheLength) {
    // The empty word must match nothing. In the first text three words of two units each turn into
    // six stars.
    const ChatTextRules rules({"坏蛋", "ab", ""});
    EXPECT_EQ(rules.Mask("你是坏蛋ab坏蛋"), "你是******");
    EXPECT_EQ(rules.Mask("abab"), "****");
    EXPECT_EQ(rules.Mask("坏"), "坏");
    EXPECT_EQ(ChatTextRules({}).Mask("ab"), "ab");
}

// The bounded scan must give what the scan of every substring gives, including where an
// earlier mask hides or makes a later word ("*" itself banned, overlapping words).
TEST(ChatTextRules, TheBoundedScanMatchesTheFullScan) {
    const std::vector<std::string> words = {"a", "ab", "ba", "abc", "*b", "**", "cab", "ca", "bcb", "好a", "a好"};
    const ChatTextRules rules(words);
    // The fixed seed gives the same 3000 texts on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    const char* alphabet[] = {"a", "b", "c", "*", "好", "x"};
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        const int len = int(rng() % 12);
        for (int i = 0; i < len; ++i) text += alphabet[rng() % 6];
        ASSERT_EQ(rules.Mask(text), rules.MaskEverySubstring(text)) << text;
    }
}

} // namespace
