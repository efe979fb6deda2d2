#include <gtest/gtest.h>

#include "platform/text/Utf.h"

#include <string>

using plat::Utf;

TEST(Utf, LengthInUtf16Units) {
    struct Case {
        std::string text;
        std::size_t length;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xE4\xB8\xAD\xE6\x96\x87", 2},  // two CJK characters
        {"\xF0\xA0\x80\x80" "a", 3},       // U+20000 counts two units
        {"a\xFF\xFE" "b", 4},              // each bad byte is one U+FFFD
        {"\xE4\xB8", 1},                   // a cut-off sequence is one U+FFFD
    };
    for (const auto& c : cases) EXPECT_EQ(Utf::Utf16Length(c.text), c.length) << c.text;
}

TEST(Utf, RoundTripAndSubstringInUnits) {
    const std::string text = "a\xE4\xB8\xAD\xF0\x9F\x98\x80" "z";  // a 中 😀 z
    const std::u16string units = Utf::ToUtf16(text);
    EXPECT_EQ(units, (std::u16string{u'a', u'\u4e2d', 0xD83D, 0xDE00, u'z'}));
    EXPECT_EQ(Utf::ToUtf8(units), text);

    EXPECT_EQ(Utf::Utf16Substring(text, 1, 3), "\xE4\xB8\xAD\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf::Utf16Substring(text, 4), "z");
    EXPECT_EQ(Utf::Utf16Substring(text, 9, 2), "");        // past the end: empty, no throw
    EXPECT_EQ(Utf::Utf16Substring(text, 0, 3), "a\xE4\xB8\xAD\xEF\xBF\xBD");  // half a pair
    EXPECT_EQ(Utf::ToUtf8(std::u16string{0xDC00, u'x'}), "\xEF\xBF\xBDx");   // lone low half
}

TEST(Utf, SanitizeReplacesOnlyWhatIsInvalid) {
    EXPECT_TRUE(Utf::IsValid("ok \xE4\xB8\xAD \xEF\xBF\xBD"));
    EXPECT_FALSE(Utf::IsValid("\xF4\x90\x80\x80"));  // above U+10FFFF
    EXPECT_EQ(Utf::Sanitize("x\xE4\xB8" "y"), "x\xEF\xBF\xBDy");
    EXPECT_EQ(Utf::Sanitize("\x80\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}
