/*
 * Writes values into byte buffers at chosen offsets and reads them back, covering low-byte-first
 * layout, bounds checks and UTF-8 text. Refused calls are checked through an unchanged buffer, a
 * zero result and the error log.
 */
#include <gtest/gtest.h>

#include "core/ByteCode.h"
#include "support/LogCapture.h"

#include <climits>
#include <cmath>

using Bytes = ByteCode::Bytes;

TEST(ByteCode, StoresLowByteFirstAtTheIndexAndReadsBackEveryWidth) {
    // The 0xEE filler shows that bytes on either side of the value stay untouched.
    Bytes b(8, 0xEE);
    ByteCode::putInt(b, 0x01020304, 2);
    EXPECT_EQ(b, (Bytes{0xEE, 0xEE, 0x04, 0x03, 0x02, 0x01, 0xEE, 0xEE}));
    EXPECT_EQ(ByteCode::getInt(b, 2), 0x01020304);

    Bytes w(12, 0);
    ByteCode::putShort(w, INT16_MIN, 1);
    EXPECT_EQ(ByteCode::getShort(w, 1), INT16_MIN);
    ByteCode::putInt(w, -2, 3);
    EXPECT_EQ(ByteCode::getInt(w, 3), -2);
    // Eight bytes from index 4 end exactly at the last byte, index 11.
    ByteCode::putLong(w, INT64_MIN + 5, 4);
    EXPECT_EQ(ByteCode::getLong(w, 4), INT64_MIN + 5);
    ByteCode::putBoolean(w, true, 0);
    w[11] = 0x7F;  // any non-zero byte reads as true
    EXPECT_TRUE(ByteCode::getBoolean(w, 0));
    EXPECT_TRUE(ByteCode::getBoolean(w, 11));
}

TEST(ByteCode, CharsFloatsAndDoublesAtAnOffset) {
    Bytes b(16, 0);
    for (char16_t ch : {u'\u4E00', u'A', u'\u1234'}) {  // zero low byte, zero high byte, neither
        ByteCode::putChar(b, ch, 5);
        EXPECT_EQ(ByteCode::getChar(b, 5), ch);
    }
    ByteCode::putChar(b, u'\u1234', 0);
    EXPECT_EQ(b[0], 0x34);
    EXPECT_EQ(b[1], 0x12);

    ByteCode::putFloat(b, -1.5f, 3);
    EXPECT_EQ(ByteCode::getFloat(b, 3), -1.5f);
    ByteCode::putDouble(b, 0.1, 7);
    EXPECT_EQ(ByteCode::getDouble(b, 7), 0.1);
    EXPECT_EQ(b[14], 0x3F);  // sign and exponent in the last byte
}

TEST(ByteCode, RefusesValuesThatDoNotFitAndLogs) {
    testsupport::LogCapture log;
    Bytes b(4, 0xAA);
    ByteCode::putInt(b, 1, 1);
    ByteCode::putLong(b, 1, -1);
    ByteCode::putString(b, "abcde", 0);
    // Three bytes from index 2 would need index 4, one past the end.
    ByteCode::copyByte(b, 2, b, 0, 3);
    EXPECT_EQ(b, (Bytes{0xAA, 0xAA, 0xAA, 0xAA}));
    EXPECT_EQ(ByteCode::getInt(b, 2), 0);
    // Adding the width to INT_MAX would overflow an int, so this covers the bounds arithmetic
    // itself.
    EXPECT_EQ(ByteCode::getDouble(b, INT_MAX), 0.0);
    EXPECT_EQ(log.Errors().size(), 6u);
}

TEST(ByteCode, TextIsUtf8WithMalformedBytesReplaced) {
    Bytes b(6, 0);
    ByteCode::putString(b, "\xC3\xA9", 1);
    EXPECT_EQ(b, (Bytes{0, 0xC3, 0xA9, 0, 0, 0}));
    // The literal is split before "b" because b is a hex digit and would be read as part of the
    // \xBD escape.
    EXPECT_EQ(ByteCode::getString(Bytes{'a', 0xC3, 'b', 0xFF, 0xE4, 0xB8, 0xAD}),
              "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xE4\xB8\xAD");
    // Only the first replacement character is compared, which leaves open how many the three bytes
    // produce.
    EXPECT_EQ(ByteCode::getString(Bytes{0xED, 0xA0, 0x80}).substr(0, 3), "\xEF\xBF\xBD");  // a surrogate

    Bytes target(5, 0);
    ByteCode::copyByte(Bytes{1, 2, 3}, 1, target, 3, 2);
    EXPECT_EQ(target, (Bytes{0, 0, 0, 2, 3}));
}
