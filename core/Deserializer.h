#pragma once
#include "core/DataType.h"
#include "core/SerialValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reads values one after another from one received array; used for that array and dropped.
// A read past the end yields zero bytes (0, false, NUL text) and consumes nothing.
//
// Counts come from the sender, so the work of one decode by template is bounded by its input:
// an array ends where the data can no longer hold one more element, and the values of one decode
// are limited to a budget that grows with the data's size (zero-width elements would otherwise
// make any count free). The first stop of a decode logs one line; the decode returns what it read.
class Deserializer {
public:
    static constexpr int64_t kBudgetFloor = 1024;
    static constexpr int64_t kBudgetPerByte = 8;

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

    // Whether the last decode by template stopped early (data exhausted or budget spent).
    bool stopped() const { return stopped_; }

private:
    SerialValue ReadTagged(DataType tag);
    SerialList ReadElements(int32_t count, const ReadEntry& element);
    // Fewest bytes one value of `entry` takes (an Array tag counts its 4-byte count).
    static int64_t MinWidth(const ReadEntry& entry);
    static int64_t MinWidth(const ReadTemplate& ary);
    bool Spend();
    void ReportOnce(const std::string& why);

    int depth_ = 0;          // nesting of ReadArray; 0 starts a new decode
    int64_t budget_ = 0;     // values the current decode may still build
    bool stopped_ = false;   // budget spent: every loop of this decode ends
    bool reported_ = false;  // this decode has logged its stop
};
