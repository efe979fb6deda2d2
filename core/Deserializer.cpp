#include "core/Deserializer.h"

#include "core/ByteCode.h"
#include "platform/runtime/Log.h"

void Deserializer::DeserializerData(std::vector<uint8_t> bytes, const TextSink& addServerData) {
    ReadBuff = std::move(bytes);
    nowReadIndex = 0;
    std::string text = ReadString(static_cast<int>(ReadBuff.size()));
    if (addServerData) addServerData(std::move(text));
}

SerialList Deserializer::DeserializerData(const ReadTemplate& ary) { return ReadArray(ary); }

SerialList Deserializer::ReadArray(const ReadTemplate& ary) {
    SerialList result;
    for (size_t i = 0; i < ary.size(); ++i) {
        const auto* tag = std::get_if<DataType>(&ary[i].v);
        if (!tag || *tag != DataType::Array) {
            result.push_back(ReadData(ary[i]));
            continue;
        }
        int32_t count = ReadInt32();
        SerialList items;
        if (i + 1 >= ary.size()) {
            plat::Log::Error("Deserializer: Array tag without an element entry; " +
                             std::to_string(count) + " elements not read");
        } else {
            ++i;
            // A count from the wire far beyond what the bytes can hold would only build a huge
            // list of empty values; zero-width elements still get some room.
            int64_t cap = static_cast<int64_t>(ReadBuff.size() - nowReadIndex) + 65536;
            int64_t reads = count;
            if (reads > cap) {
                plat::Log::Error("Deserializer: array count " + std::to_string(count) +
                                 " exceeds the data; reading " + std::to_string(cap));
                reads = cap;
            }
            for (int64_t k = 0; k < reads; ++k) items.push_back(ReadData(ary[i]));
        }
        result.emplace_back(count);
        result.emplace_back(std::move(items));
    }
    return result;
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

std::string Deserializer::ReadString(int length) {
    std::vector<uint8_t> raw = ReadInternal(length);
    return ByteCode::DecodeUtf8(raw.data(), raw.size());
}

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
