/*
 * Appends values to one growing byte buffer, with nowWriteIndex marking the end of the written
 * part. Every write first asks Reserve for room and leaves the index alone when refused. The index
 * is not reset here: SelfNetwork sets it to 0 before each message and afterwards compares it with
 * the expected length to detect a refusal.
 */
#include "core/Serializer.h"

#include "core/ByteCode.h"
#include "platform/runtime/Log.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

Serializer::Serializer() : sendBuff(buffSize, 0) {}

// Sizes stay within INT_MAX because the index is an int. Growth doubles the buffer or goes
// straight to the need: at size 1000 and index 990, width 20 gives 2000 bytes, but width 1500
// gives 2490.
bool Serializer::Reserve(size_t width) {
    size_t need = static_cast<size_t>(nowWriteIndex) + width;
    if (need > static_cast<size_t>(INT_MAX)) {
        plat::Log::Error("Serializer: message larger than 2 GiB refused");
        return false;
    }
    if (need > sendBuff.size()) {
        size_t grown = sendBuff.size() * 2;
        if (grown < need) grown = need;
        if (grown > static_cast<size_t>(INT_MAX)) grown = static_cast<size_t>(INT_MAX);
        sendBuff.resize(grown, 0);
    }
    return true;
}

void Serializer::WriteInt16(int16_t value) {
    if (!Reserve(2)) return;
    ByteCode::putShort(sendBuff, value, nowWriteIndex);
    nowWriteIndex += 2;
}

void Serializer::WriteInt32(int32_t value) {
    if (!Reserve(4)) return;
    ByteCode::putInt(sendBuff, value, nowWriteIndex);
    nowWriteIndex += 4;
}

void Serializer::WriteInt64(int64_t value) {
    if (!Reserve(8)) return;
    ByteCode::putLong(sendBuff, value, nowWriteIndex);
    nowWriteIndex += 8;
}

void Serializer::WriteDouble(double value) {
    if (!Reserve(8)) return;
    ByteCode::putDouble(sendBuff, value, nowWriteIndex);
    nowWriteIndex += 8;
}

void Serializer::WriteBool(bool value) {
    if (!Reserve(1)) return;
    ByteCode::putBoolean(sendBuff, value, nowWriteIndex);
    nowWriteIndex += 1;
}

void Serializer::WriteLongString(const std::string& value) {
    // The size test comes first, so the length fits its 32-bit field. Prefix and text are reserved
    // together, which means both are written or neither; "abc" moves the index by 7.
    if (value.size() > static_cast<size_t>(INT_MAX) - 4 || !Reserve(4 + value.size())) {
        plat::Log::Error("Serializer: text too long to write");
        return;
    }
    WriteInt32(static_cast<int32_t>(value.size()));
    ByteCode::putString(sendBuff, value, nowWriteIndex);
    nowWriteIndex += static_cast<int>(value.size());
}

void Serializer::SendData(const std::string& data) { WriteLongString(data); }

// Dispatches on the exact kind held, without conversion, so the kind chosen by the caller decides
// the width on the wire.
void Serializer::WriteData(const SerialValue& data) {
    std::visit(
        [this](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, int16_t>) {
                WriteInt16(x);
            } else if constexpr (std::is_same_v<T, int32_t>) {
                WriteInt32(x);
            } else if constexpr (std::is_same_v<T, int64_t>) {
                WriteInt64(x);
            } else if constexpr (std::is_same_v<T, double>) {
                // Doubles travel as their 15-digit decimal text would read back.
                char text[40];
                // For example, 0.1 + 0.2 is sent as the double nearest 0.3.
                std::snprintf(text, sizeof text, "%.15g", x);
                WriteDouble(std::strtod(text, nullptr));
            } else if constexpr (std::is_same_v<T, bool>) {
                WriteBool(x);
            } else if constexpr (std::is_same_v<T, std::string>) {
                WriteLongString(x);
            } else if constexpr (std::is_same_v<T, char16_t>) {
                // Goes out as a text of one character with its own length prefix, not as a 16-bit
                // number.
                WriteLongString(ByteCode::EncodeUtf8(x));
            } else if constexpr (std::is_same_v<T, SerialList>) {
                WriteArray(x);
            }
            // The null value, float, 8-bit and unsigned integers and no value write nothing.
        },
        data.v);
}

// Items follow each other with no count or kind marks, so the reader must know the layout. An
// int32 and an int16 take 6 bytes, and an empty list takes none.
void Serializer::WriteArray(const SerialList& data) {
    for (const auto& item : data) WriteData(item);
}

// Tests the kind, not the value; bool and char16_t do not count. A true result does not mean
// WriteData writes it: float and unsigned kinds pass here but produce no bytes there.
bool Serializer::IsNumber(const SerialValue& data) {
    return std::visit(
        [](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            return std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t> ||
                   std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                   std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
                   std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> ||
                   std::is_same_v<T, float> || std::is_same_v<T, double>;
        },
        data.v);
}
