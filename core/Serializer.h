#pragma once
#include "core/SerialValue.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes values one after another into sendBuff, with no type tags. The caller sets
// nowWriteIndex to 0 before a new message; the bytes written are sendBuff[0, nowWriteIndex).
class Serializer {
public:
    static constexpr int buffSize = 10240;

    std::vector<uint8_t> sendBuff;
    int nowWriteIndex = 0;

    Serializer();

    void WriteInt16(int16_t value);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    // int32 count of UTF-8 bytes, then the bytes.
    void WriteLongString(const std::string& value);
    // The body of one request.
    void SendData(const std::string& data);
    // One value by its exact run-time kind; kinds without an encoding write nothing.
    void WriteData(const SerialValue& data);
    // Each element in order, no count.
    void WriteArray(const SerialList& data);
    static bool IsNumber(const SerialValue& data);

private:
    // Grows the buffer so that a large request is never cut; false only past 2 GiB.
    bool Reserve(size_t width);
};
