#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Fixed-width values in byte arrays, always low byte first. A put or get that would not fit
// inside the array logs an error and touches nothing (a get then answers 0 / false).
class ByteCode {
public:
    using Bytes = std::vector<uint8_t>;

    static void putBoolean(Bytes& b, bool val, int off);
    static bool getBoolean(const Bytes& b, int off);
    static void putShort(Bytes& b, int16_t s, int index);
    static int16_t getShort(const Bytes& b, int index);
    static void putInt(Bytes& bb, int32_t x, int index);
    static int32_t getInt(const Bytes& bb, int index);
    static void putLong(Bytes& bb, int64_t x, int index);
    static int64_t getLong(const Bytes& bb, int index);
    static void putChar(Bytes& bb, char16_t ch, int index);
    static char16_t getChar(const Bytes& b, int index);
    static void putFloat(Bytes& bb, float x, int index);
    static float getFloat(const Bytes& b, int index);
    static void putDouble(Bytes& bb, double x, int index);
    static double getDouble(const Bytes& b, int index);

    // The UTF-8 bytes of s from index on: no length, no terminator.
    static void putString(Bytes& bts, const std::string& s, int index);
    // The whole array as UTF-8 text; malformed sequences become U+FFFD.
    static std::string getString(const Bytes& bts);
    static void copyByte(const Bytes& souce, int sIndex, Bytes& target, int tIndex, int len);

    // Bytes in [begin, begin + len) as UTF-8 text, malformed sequences replaced by U+FFFD.
    static std::string DecodeUtf8(const uint8_t* data, size_t len);
    // One UTF-16 code unit as UTF-8; a lone surrogate becomes U+FFFD.
    static std::string EncodeUtf8(char16_t ch);

private:
    static bool Fits(size_t size, int index, size_t width, const char* op);
};
