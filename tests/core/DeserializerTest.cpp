/*
 * Pins down how Deserializer turns bytes into values, both on well-formed input and on input that
 * is cut short or lies about its size. The bytes come from a Serializer through Over or are put
 * into ReadBuff by hand, then are read by single calls or by a ReadTemplate that names the
 * expected types in order. The checks cover the values, how far nowReadIndex moved and the errors
 * a LogCapture gathered during the decode.
 */
#include <gtest/gtest.h>

#include "core/Deserializer.h"
#include "core/Serializer.h"
#include "support/LogCapture.h"
#include "AllocationCount.h"

#include <chrono>

using Bytes = std::vector<uint8_t>;

namespace {
// Copies only the bytes below nowWriteIndex, so anything the send buffer holds past the write
// position cannot be read as data or upset a check against ReadBuff.size().
Deserializer Over(const Serializer& s) {
    Deserializer d;
    d.ReadBuff.assign(s.sendBuff.begin(), s.sendBuff.begin() + s.nowWriteIndex);
    return d;
}
} // namespace

TEST(Deserializer, ReadsWhatTheSerializerWroteByTemplate) {
    Serializer s;
    s.WriteInt32(7);
    s.WriteInt32(2);
    s.WriteLongString("a");
    s.WriteLongString("bc");
    s.WriteInt16(-3);
    s.WriteInt32(-40);
    s.WriteBool(true);
    s.WriteInt64(1LL << 40);
    s.WriteDouble(-2.25);
    s.WriteInt32(0);  // an empty array
    Deserializer d = Over(s);
    // An Array entry takes the template entry after it as its element type and yields two values,
    // the count and the list: here 2 and {"a", "bc"}. Null and ArrayList each yield an empty value
    // without consuming bytes, which is why nothing was written for them.
    SerialList got = d.DeserializerData(ReadTemplate{
        DataType::INT32, DataType::Array, DataType::String,
        ReadTemplate{DataType::INT16, ReadTemplate{DataType::INT32, DataType::Boolean}},
        DataType::INT64, DataType::Number, DataType::Null, DataType::ArrayList,
        DataType::Array, DataType::INT64});
    SerialList want{int32_t(7), int32_t(2), SerialList{"a", "bc"},
                    SerialList{int16_t(-3), SerialList{int32_t(-40), true}},
                    int64_t(1LL << 40), -2.25, SerialValue(), SerialValue(), int32_t(0), SerialList{}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(d.nowReadIndex, static_cast<int>(d.ReadBuff.size()));
}

TEST(Deserializer, AReadPastTheEndYieldsZeroAndConsumesNothing) {
    Deserializer d;
    d.ReadBuff = {1, 2, 3};
    EXPECT_EQ(d.ReadInt32(), 0);
    EXPECT_EQ(d.nowReadIndex, 0);
    // The failed four-byte read left all three bytes in place, so low byte 1 and high byte 2 give
    // 0x0201.
    EXPECT_EQ(d.ReadInt16(), 0x0201);
    EXPECT_TRUE(d.ReadBool());  // byte 3 is non-zero
    EXPECT_EQ(d.ReadString(2), std::string(2, '\0'));
    EXPECT_EQ(d.nowReadIndex, 3);
}

TEST(Deserializer, BadCountsAndTemplatesAreLoggedNotObeyed) {
    testsupport::LogCapture log;
    Deserializer d;
    d.ReadBuff = {0xFF, 0xFF, 0xFF, 0x7F, 'a'};  // a text length of 2 GiB with one byte behind it
    EXPECT_EQ(d.ReadLongString(), "");
    // The length prefix stays consumed although the text is refused; the 'a' is still unread.
    EXPECT_EQ(d.nowReadIndex, 4);

    Deserializer neg;
    neg.ReadBuff = {0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(neg.ReadLongString(), "");

    Deserializer tail;  // an Array tag with no element entry after it
    tail.ReadBuff = {3, 0, 0, 0};
    EXPECT_EQ(tail.ReadArray(ReadTemplate{DataType::Array}), (SerialList{int32_t(3), SerialList{}}));

    Deserializer huge;  // a count no data could hold
    huge.ReadBuff = {0xFF, 0xFF, 0xFF, 0x7F};
    SerialList got = huge.ReadArray(ReadTemplate{DataType::Array, DataType::INT32});
    EXPECT_EQ(got[0], SerialValue(int32_t(INT32_MAX)));
    EXPECT_LE(std::get<SerialList>(got[1].v).size(), 65536u);

    Deserializer odd;
    odd.ReadBuff = {1};
    EXPECT_EQ(odd.ReadData(static_cast<DataType>(42)), SerialValue());
    // One capture spans all five decoders, so the total matches one error for each bad input:
    // oversized length, negative length, missing element entry, huge count, unknown type.
    EXPECT_EQ(log.Errors().size(), 5u);
}

TEST(Deserializer, HandsTheWholeMessageToTheQueueAsText) {
    std::vector<std::string> queue;
    auto sink = [&](std::string t) { queue.push_back(std::move(t)); };
    Deserializer().DeserializerData(Bytes{'{', '}', 0xE4, 0xB8, 0xAD}, sink);
    Deserializer().DeserializerData(Bytes{}, sink);
    EXPECT_EQ(queue, (std::vector<std::string>{"{}\xE4\xB8\xAD", ""}));
}

// Counts from the sender under nested arrays once multiplied into billions of empty values.
// A decode of N bytes now builds at most a small multiple of N values, and says so once.
TEST(Deserializer, NestedCountsBuildWorkBoundedByTheInput) {
    constexpr uint8_t kMax[] = {0xFF, 0xFF, 0xFF, 0x7F};
    struct Case {
        const char* name;
        ReadTemplate ary;
    };
    // Null elements take no bytes, so running out of data cannot end the innermost array of the
    // first case; a separate limit has to.
    const Case cases[] = {
        {"zero-width elements",
         ReadTemplate{DataType::Array,
                      ReadTemplate{DataType::Array, ReadTemplate{DataType::Array, DataType::Null}}}},
        {"elements that need bytes",
         ReadTemplate{DataType::Array,
                      ReadTemplate{DataType::Array, ReadTemplate{DataType::Array, DataType::INT32}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deserializer d;
        // One INT32_MAX count for each of the three Array levels; the six bytes after them bring
        // the input to 18.
        for (int k = 0; k < 3; ++k) d.ReadBuff.insert(d.ReadBuff.end(), kMax, kMax + 4);
        d.ReadBuff.insert(d.ReadBuff.end(), {1, 2, 3, 4, 5, 6});
        testsupport::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        SerialList got;
        size_t allocations = 0, bytes = 0;
        {
            // The counter lives only around the decode, so allocations made by the checks below
            // stay out of its totals.
            AllocationCount counted;
            got = d.DeserializerData(c.ary);
            allocations = counted.count();
            bytes = counted.bytes();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 0.5);
        const size_t budget = Deserializer::kBudgetFloor + Deserializer::kBudgetPerByte * d.ReadBuff.size();
        EXPECT_LE(allocations, 4 * budget);
        EXPECT_LE(bytes, 64 * 4 * budget);
        // ASSERT leaves the test at once, which keeps the index below from reading an empty error
        // list.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("Deserializer.ReadArray"), std::string::npos);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0], SerialValue(int32_t(INT32_MAX))); // the count as sent
    }
}

TEST(Deserializer, AnArrayEndsWhereTheDataCannotHoldAnElement) {
    Serializer s;
    s.WriteInt32(5); // five pairs promised, one and a half sent
    s.WriteInt32(7);
    s.WriteInt16(8);
    s.WriteInt32(9);
    Deserializer d = Over(s);
    testsupport::LogCapture log;
    // After the count, 10 of the 14 bytes remain. The first pair takes 6 and leaves 4, too few for
    // another, so the lone 9 is dropped rather than returned as half an element, while the count
    // is still reported as 5.
    SerialList got = d.DeserializerData(ReadTemplate{DataType::Array, ReadTemplate{DataType::INT32, DataType::INT16}});
    // One element: the wrapping in SerialValue keeps {list} from reading as a copy of the list.
    const SerialList pairs{SerialValue(SerialList{int32_t(7), int16_t(8)})};
    EXPECT_EQ(got, (SerialList{int32_t(5), pairs}));
    EXPECT_TRUE(log.Contains("array of 5 elements ends after 1: 4 of 14 bytes left, an element needs 6"));
    EXPECT_EQ(log.Errors().size(), 1u);
}
