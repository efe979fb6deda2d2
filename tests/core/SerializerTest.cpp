/*
 * Checks the bytes a Serializer produces: little-endian numbers of fixed width, one byte for a
 * bool, and strings as a four-byte count followed by their UTF-8 bytes. The writing tests fill a
 * fresh Serializer and compare what lies below nowWriteIndex in sendBuff with bytes spelled out by
 * hand. The last test writes nothing and checks which kinds of value count as numbers.
 */
#include <gtest/gtest.h>

#include "core/Serializer.h"

#include <cstring>

using Bytes = std::vector<uint8_t>;

namespace {
// The buffer starts at 10240 bytes whatever has been written, so just the part before
// nowWriteIndex is message.
Bytes Written(const Serializer& s) {
    return Bytes(s.sendBuff.begin(), s.sendBuff.begin() + s.nowWriteIndex);
}

Bytes DoubleBytes(double d) {
    Bytes b(8);
    std::memcpy(b.data(), &d, 8);  // the test machine is little-endian, as the format is
    return b;
}
} // namespace

TEST(Serializer, WritesEachKindInOrderWithoutTags) {
    Serializer s;
    EXPECT_EQ(s.sendBuff.size(), 10240u);
    s.WriteInt16(-2);
    s.WriteInt32(0x01020304);
    s.WriteInt64(-1);
    s.WriteBool(true);
    s.WriteLongString("");
    s.SendData("\xC3\xA9");  // é
    s.WriteDouble(1.0);
    // -2 is 0xFFFE and leaves low byte first as FE FF. The empty string is still four count bytes,
    // and é counts as 2 because the count is of bytes, not characters.
    Bytes want = {0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                  0x01, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9};
    Bytes one = DoubleBytes(1.0);
    want.insert(want.end(), one.begin(), one.end());
    EXPECT_EQ(Written(s), want);
}

TEST(Serializer, WriteDataPicksTheEncodingByKindAndSkipsTheRest) {
    Serializer s;
    SerialList inner{int16_t(5), true};
    SerialList data{int32_t(7),      std::string("ab"), inner,        int64_t(2), char16_t(u'\u4E2D'),
                    SerialNull{},    1.5f,              uint8_t(9),   int8_t(1),  uint32_t(3),
                    SerialValue(),   0.1 + 0.2};
    s.WriteData(data);
    // The nested list adds no count or marker: its 5 and true simply follow "ab". U+4E2D leaves as
    // a string of three UTF-8 bytes. The null, float, 8-bit, uint32 and empty values leave
    // nothing.
    Bytes want = {7, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 5, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0,
                  3, 0, 0, 0, 0xE4, 0xB8, 0xAD};
    // A double goes out as its 15-digit text reads back: 0.30000000000000004 leaves as 0.3.
    Bytes d = DoubleBytes(0.3);
    want.insert(want.end(), d.begin(), d.end());
    EXPECT_EQ(Written(s), want);

    int before = s.nowWriteIndex;
    s.WriteData(2.5f);
    s.WriteData(SerialValue());
    s.WriteData(SerialNull{});
    EXPECT_EQ(s.nowWriteIndex, before);
}

TEST(Serializer, LongMessagesGrowTheBufferInsteadOfBeingCut) {
    Serializer s;
    std::string body(20000, 'x');
    s.SendData(body);
    // Four count bytes plus 20000 of text, about twice the starting size.
    ASSERT_EQ(s.nowWriteIndex, 20004);
    EXPECT_EQ(s.sendBuff[0], 0x20);  // 20000 = 0x4E20
    EXPECT_EQ(s.sendBuff[1], 0x4E);
    EXPECT_EQ(s.sendBuff[20003], 'x');
}

TEST(Serializer, IsNumberCoversIntegerAndFloatingKindsOnly) {
    for (const SerialValue& v : {SerialValue(int8_t(1)), SerialValue(uint8_t(1)), SerialValue(int16_t(1)),
                                 SerialValue(uint16_t(1)), SerialValue(int32_t(1)), SerialValue(uint32_t(1)),
                                 SerialValue(int64_t(1)), SerialValue(uint64_t(1)), SerialValue(1.0f),
                                 SerialValue(1.0)}) {
        EXPECT_TRUE(Serializer::IsNumber(v)) << v.v.index();
    }
    for (const SerialValue& v : {SerialValue(), SerialValue(true), SerialValue("1"), SerialValue(char16_t('1')),
                                 SerialValue(SerialNull{}), SerialValue(SerialList{})}) {
        EXPECT_FALSE(Serializer::IsNumber(v)) << v.v.index();
    }
}
