#pragma once
#include "core/DataType.h"
#include "core/SerialValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reads values one after another from one received array; used for that array and dropped.
// A read past the end yields zero bytes (0, false, NUL text) and consumes nothing.
class Deserializer {
public:
    // Where a received message text goes: the player-data root's received-message queue.
    using TextSink = std::function<void(std::string)>;

    std::vector<uint8_t> ReadBuff;
    int nowReadIndex = 0;

    // The whole of bytes as one UTF-8 text, handed to addServerData.
    void DeserializerData(std::vector<uint8_t> bytes, const TextSink& addServerData);
    SerialList DeserializerData(const ReadTemplate& ary);
    SerialList ReadArray(const ReadTemplate& ary);
    SerialValue ReadData(const ReadEntry& type);

    int16_t ReadInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    double ReadDouble();
    bool ReadBool();
    std::string ReadLongString();
    std::string ReadString(int length);
    std::vector<uint8_t> ReadInternal(int size);

private:
    SerialValue ReadTagged(DataType tag);
};
