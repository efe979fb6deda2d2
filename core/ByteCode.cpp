/*
 * Reads and writes fixed-width values in byte vectors and converts between UTF-8 and other text
 * forms. Each put or get asks Fits first and then moves the bytes itself or through PutLittle or
 * GetLittle, which do no checks of their own. Signed and floating values pass through an unsigned
 * integer of the same width, so the byte order does not depend on the machine. Nothing here grows
 * a vector: the caller sizes it beforehand.
 */
#include "core/ByteCode.h"

#include "platform/runtime/Log.h"

#include <cstring>

namespace {
const char kReplacement[] = "\xEF\xBF\xBD";

// U must be unsigned so that the shifts work on plain bits. 0x1234 at index 3 puts 0x34 in byte 3
// and 0x12 in byte 4.
template <typename U>
void PutLittle(ByteCode::Bytes& b, U v, int index) {
    for (size_t i = 0; i < sizeof(U); ++i) {
        b[static_cast<size_t>(index) + i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

template <typename U>
U GetLittle(const ByteCode::Bytes& b, int index) {
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i) {
        // Each byte is widened to U before the shift; as an int it could not be shifted by the 56
        // bits that the last byte of a long needs.
        v = static_cast<U>(v | (static_cast<U>(b[static_cast<size_t>(index) + i]) << (8 * i)));
    }
    return v;
}
} // namespace

// The index is compared with the size first, so the subtraction cannot wrap, and no sum is formed
// that could overflow. For size 8, index 6 and width 4 the test is 4 <= 2, which fails. A width of
// 0 fits even at index == size.
bool ByteCode::Fits(size_t size, int index, size_t width, const char* op) {
    if (index >= 0 && static_cast<size_t>(index) <= size && width <= size - static_cast<size_t>(index)) {
        return true;
    }
    plat::Log::Error(std::string("ByteCode.") + op + ": " + std::to_string(width) + " bytes at " +
                     std::to_string(index) + " do not fit in " + std::to_string(size));
    return false;
}

void ByteCode::putBoolean(Bytes& b, bool val, int off) {
    if (Fits(b.size(), off, 1, "putBoolean")) b[static_cast<size_t>(off)] = val ? 1 : 0;
}
bool ByteCode::getBoolean(const Bytes& b, int off) {
    return Fits(b.size(), off, 1, "getBoolean") && b[static_cast<size_t>(off)] != 0;
}

void ByteCode::putShort(Bytes& b, int16_t s, int index) {
    if (Fits(b.size(), index, 2, "putShort")) PutLittle(b, static_cast<uint16_t>(s), index);
}
int16_t ByteCode::getShort(const Bytes& b, int index) {
    return Fits(b.size(), index, 2, "getShort") ? static_cast<int16_t>(GetLittle<uint16_t>(b, index)) : 0;
}

void ByteCode::putInt(Bytes& bb, int32_t x, int index) {
    if (Fits(bb.size(), index, 4, "putInt")) PutLittle(bb, static_cast<uint32_t>(x), index);
}
int32_t ByteCode::getInt(const Bytes& bb, int index) {
    return Fits(bb.size(), index, 4, "getInt") ? static_cast<int32_t>(GetLittle<uint32_t>(bb, index)) : 0;
}

void ByteCode::putLong(Bytes& bb, int64_t x, int index) {
    if (Fits(bb.size(), index, 8, "putLong")) PutLittle(bb, static_cast<uint64_t>(x), index);
}
int64_t ByteCode::getLong(const Bytes& bb, int index) {
    return Fits(bb.size(), index, 8, "getLong") ? static_cast<int64_t>(GetLittle<uint64_t>(bb, index)) : 0;
}

void ByteCode::putChar(Bytes& bb, char16_t ch, int index) {
    if (Fits(bb.size(), index, 2, "putChar")) PutLittle(bb, static_cast<uint16_t>(ch), index);
}
char16_t ByteCode::getChar(const Bytes& b, int index) {
    return Fits(b.size(), index, 2, "getChar") ? static_cast<char16_t>(GetLittle<uint16_t>(b, index)) : 0;
}

void ByteCode::putFloat(Bytes& bb, float x, int index) {
    uint32_t bits;
    // memcpy takes over the bit pattern without converting the number or breaking aliasing rules:
    // 1.0f is stored as 00 00 80 3F.
    std::memcpy(&bits, &x, sizeof bits);
    if (Fits(bb.size(), index, 4, "putFloat")) PutLittle(bb, bits, index);
}
float ByteCode::getFloat(const Bytes& b, int index) {
    if (!Fits(b.size(), index, 4, "getFloat")) return 0.0f;
    uint32_t bits = GetLittle<uint32_t>(b, index);
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

void ByteCode::putDouble(Bytes& bb, double x, int index) {
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (Fits(bb.size(), index, 8, "putDouble")) PutLittle(bb, bits, index);
}
double ByteCode::getDouble(const Bytes& b, int index) {
    if (!Fits(b.size(), index, 8, "getDouble")) return 0.0;
    uint64_t bits = GetLittle<uint64_t>(b, index);
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The length is counted in bytes, not characters. A string that does not fit is left out whole,
// never cut.
void ByteCode::putString(Bytes& bts, const std::string& s, int index) {
    if (Fits(bts.size(), index, s.size(), "putString")) {
        std::memcpy(bts.data() + index, s.data(), s.size());
    }
}

std::string ByteCode::getString(const Bytes& bts) { return DecodeUtf8(bts.data(), bts.size()); }

void ByteCode::copyByte(const Bytes& souce, int sIndex, Bytes& target, int tIndex, int len) {
    // A negative length must be caught before the cast to size_t, which would turn it into a huge
    // value.
    if (len < 0) {
        plat::Log::Error("ByteCode.copyByte: negative length " + std::to_string(len));
        return;
    }
    if (Fits(souce.size(), sIndex, static_cast<size_t>(len), "copyByte") &&
        Fits(target.size(), tIndex, static_cast<size_t>(len), "copyByte")) {
        // memmove allows souce and target to be the same array with overlapping ranges.
        std::memmove(target.data() + tIndex, souce.data() + sIndex, static_cast<size_t>(len));
    }
}

std::string ByteCode::DecodeUtf8(const uint8_t* data, size_t len) {
    std::string out;
    // Only a starting size: one bad byte can become a three-byte replacement, so the result may
    // grow beyond len.
    out.reserve(len);
    size_t i = 0;
    while (i < len) {
        uint8_t c = data[i];
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // Lead byte: sequence length and the allowed range of the second byte (no overlongs,
        // no surrogates, nothing above U+10FFFF).
        size_t n = 0;
        uint8_t lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            // E0 followed by less than A0 would spell a character that fits in two bytes, and ED
            // followed by more than 9F would spell a surrogate.
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        }
        // Counts the bytes that form a valid start of a sequence. For E2 82 41 it stops at 2, so
        // those two bytes give one replacement and decoding resumes at 41, the letter A.
        size_t good = 0;
        if (n != 0) {
            good = 1;
            while (good < n && i + good < len) {
                uint8_t t = data[i + good];
                uint8_t tlo = good == 1 ? lo : 0x80, thi = good == 1 ? hi : 0xBF;
                if (t < tlo || t > thi) break;
                ++good;
            }
        }
        if (n != 0 && good == n) {
            out.append(reinterpret_cast<const char*>(data + i), n);
            i += n;
        } else {
            // One replacement per maximal invalid prefix, as the common decoders do.
            out += kReplacement;
            // A byte that cannot lead a sequence leaves good at 0, so one byte is skipped to keep
            // the loop moving.
            i += good == 0 ? 1 : good;
        }
    }
    return out;
}

// The value range picks one, two or three bytes: 0x4E2D becomes E4 B8 AD. Since each unit is
// encoded alone, the two halves of a surrogate pair give two replacements instead of one
// character.
std::string ByteCode::EncodeUtf8(char16_t ch) {
    uint32_t c = ch;
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c >= 0xD800 && c <= 0xDFFF) {
        out = kReplacement;
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}
