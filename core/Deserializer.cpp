/*
 * Turns one received byte array into a list of values by walking a template of type tags in step
 * with a read cursor. ReadArray handles one template level, reaches nested templates through
 * ReadData and hands repeated elements to ReadElements. The scalar and text reads end in
 * ReadInternal, which moves the cursor. The nested calls share one budget and the stop and report
 * flags, which the outermost ReadArray resets from the size of ReadBuff, so the buffer must be in
 * place before a decode starts.
 */
#include "core/Deserializer.h"

#include "core/ByteCode.h"
#include "platform/runtime/Log.h"

// Leaves the cursor at the end of the data, so a template decode of the same buffer needs
// nowReadIndex set back first.
void Deserializer::DeserializerData(std::vector<uint8_t> bytes, const TextSink& addServerData) {
    ReadBuff = std::move(bytes);
    nowReadIndex = 0;
    std::string text = ReadString(static_cast<int>(ReadBuff.size()));
    if (addServerData) addServerData(std::move(text));
}

SerialList Deserializer::DeserializerData(const ReadTemplate& ary) { return ReadArray(ary); }

SerialList Deserializer::ReadArray(const ReadTemplate& ary) {
    if (depth_ == 0) {
        // Sized from the whole buffer, not from what is left: 100 bytes allow 1024 + 8 * 100 =
        // 1824 values.
        budget_ = kBudgetFloor + kBudgetPerByte * static_cast<int64_t>(ReadBuff.size());
        stopped_ = false;
        reported_ = false;
    }
    ++depth_;
    SerialList result;
    for (size_t i = 0; i < ary.size() && !stopped_; ++i) {
        const auto* tag = std::get_if<DataType>(&ary[i].v);
        if (!tag || *tag != DataType::Array) {
            if (!Spend()) break;
            result.push_back(ReadData(ary[i]));
            continue;
        }
        // An Array tag uses two template entries and yields two results: {Array, INT16} with a
        // count of 2 gives the number 2, then a list of two values.
        int32_t count = ReadInt32();
        SerialList items;
        if (i + 1 >= ary.size()) {
            plat::Log::Error("Deserializer: Array tag without an element entry; " +
                             std::to_string(count) + " elements not read");
        } else {
            // Steps over the element entry, which the loop would otherwise read again as a value
            // of its own.
            ++i;
            items = ReadElements(count, ary[i]);
        }
        result.emplace_back(count);
        result.emplace_back(std::move(items));
    }
    --depth_;
    return result;
}

SerialList Deserializer::ReadElements(int32_t count, const ReadEntry& element) {
    SerialList items;
    const int64_t width = MinWidth(element);
    // A negative count runs no round and gives an empty list.
    for (int32_t k = 0; k < count && !stopped_; ++k) {
        const int64_t left = static_cast<int64_t>(ReadBuff.size()) - nowReadIndex;
        // With INT32 elements and 10 bytes left, two are read and the third is refused, since 4 >
        // 2. This ends only this array; the entries after it are still read.
        if (width > left) {
            ReportOnce("array of " + std::to_string(count) + " elements ends after " + std::to_string(k) +
                       ": " + std::to_string(left) + " of " + std::to_string(ReadBuff.size()) +
                       " bytes left, an element needs " + std::to_string(width));
            break;
        }
        // A zero-width element such as Null passes the width test at any count, so here the budget
        // is what bounds the loop.
        if (!Spend()) break;
        items.push_back(ReadData(element));
    }
    return items;
}

// Takes one value from the budget. Once none is left it sets stopped_, which ends the loops at
// every nesting level, not just the caller's.
bool Deserializer::Spend() {
    if (stopped_) return false;
    if (budget_ <= 0) {
        stopped_ = true;
        ReportOnce("decode stopped at its budget of " +
                   std::to_string(kBudgetFloor + kBudgetPerByte * static_cast<int64_t>(ReadBuff.size())) +
                   " values for " + std::to_string(ReadBuff.size()) + " bytes, at byte " +
                   std::to_string(nowReadIndex));
        return false;
    }
    --budget_;
    return true;
}

void Deserializer::ReportOnce(const std::string& why) {
    if (reported_) return;
    reported_ = true;
    plat::Log::Error("Deserializer.ReadArray: " + why);
}

int64_t Deserializer::MinWidth(const ReadEntry& entry) {
    if (const auto* nested = std::get_if<ReadTemplate>(&entry.v)) return MinWidth(*nested);
    switch (std::get<DataType>(entry.v)) {
    case DataType::INT16: return 2;
    case DataType::INT32: return 4;
    case DataType::INT64:
    case DataType::Number: return 8;
    case DataType::Boolean: return 1;
    // The length prefix alone, since a text may be empty.
    case DataType::String: return 4;
    case DataType::Array: return 4; // within a template: its count
    case DataType::Null:
    case DataType::ArrayList: return 0;
    }
    return 0;
}

// {INT16, Array, INT64} needs at least 2 + 4 = 6 bytes.
int64_t Deserializer::MinWidth(const ReadTemplate& ary) {
    int64_t sum = 0;
    for (size_t i = 0; i < ary.size(); ++i) {
        sum += MinWidth(ary[i]);
        const auto* tag = std::get_if<DataType>(&ary[i].v);
        if (tag && *tag == DataType::Array) ++i; // its element may be read zero times
    }
    return sum;
}

SerialValue Deserializer::ReadData(const ReadEntry& type) {
    if (const auto* nested = std::get_if<ReadTemplate>(&type.v)) return ReadArray(*nested);
    return ReadTagged(std::get<DataType>(type.v));
}

SerialValue Deserializer::ReadTagged(DataType tag) {
    switch (tag) {
    case DataType::INT16: return ReadInt16();
    case DataType::INT32: return ReadInt32();
    case DataType::INT64: return ReadInt64();
    case DataType::Number: return ReadDouble();
    case DataType::Boolean: return ReadBool();
    case DataType::String: return ReadLongString();
    case DataType::Null:
    case DataType::ArrayList:
    case DataType::Array: return {};
    }
    plat::Log::Error("Deserializer: unknown type tag " + std::to_string(static_cast<int>(tag)));
    return {};
}

int16_t Deserializer::ReadInt16() { return ByteCode::getShort(ReadInternal(2), 0); }
int32_t Deserializer::ReadInt32() { return ByteCode::getInt(ReadInternal(4), 0); }
int64_t Deserializer::ReadInt64() { return ByteCode::getLong(ReadInternal(8), 0); }
double Deserializer::ReadDouble() { return ByteCode::getDouble(ReadInternal(8), 0); }
bool Deserializer::ReadBool() { return ByteCode::getBoolean(ReadInternal(1), 0); }

// With fewer than four bytes left the length itself reads as 0, which gives an empty text.
std::string Deserializer::ReadLongString() {
    int32_t n = ReadInt32();
    int remain = static_cast<int>(ReadBuff.size()) - nowReadIndex;
    if (n < 0 || n > remain) {
        // Zero-filling a count from the wire would make a text of up to 2 GiB of NULs.
        plat::Log::Error("Deserializer: text length " + std::to_string(n) + " with " +
                         std::to_string(remain) + " bytes left; read as empty");
        return {};
    }
    return ReadString(n);
}

// length counts bytes, not characters.
std::string Deserializer::ReadString(int length) {
    std::vector<uint8_t> raw = ReadInternal(length);
    return ByteCode::DecodeUtf8(raw.data(), raw.size());
}

// All or nothing: 8 bytes asked for with 5 left give 8 zeros and leave the cursor alone, so a
// 2-byte read after it still gets real data. The result has the full size either way, which the
// fixed-width readers above need.
std::vector<uint8_t> Deserializer::ReadInternal(int size) {
    if (size < 0) {
        plat::Log::Error("Deserializer: negative read size " + std::to_string(size));
        return {};
    }
    std::vector<uint8_t> out(static_cast<size_t>(size), 0);
    if (static_cast<size_t>(nowReadIndex) + static_cast<size_t>(size) <= ReadBuff.size()) {
        std::copy_n(ReadBuff.begin() + nowReadIndex, size, out.begin());
        nowReadIndex += size;
    }
    return out;
}
