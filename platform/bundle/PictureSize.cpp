#include "platform/bundle/PictureSize.h"

#include <cstdint>
#include <limits>

namespace plat {

namespace {

uint32_t Big(std::string_view b, size_t at, size_t n) {
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

std::optional<PictureSize> Sized(uint32_t w, uint32_t h) {
    constexpr uint32_t kMax = uint32_t(std::numeric_limits<int>::max());
    if (w == 0 || h == 0 || w > kMax || h > kMax) return std::nullopt;
    return PictureSize{int(w), int(h)};
}

std::optional<PictureSize> Png(std::string_view b) {
    // Signature, then the first chunk, which must be IHDR: length, type, width, height.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
    return Sized(Big(b, 16, 4), Big(b, 20, 4));
}

bool FrameMarker(uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

std::optional<PictureSize> Jpeg(std::string_view b) {
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (uint8_t(b[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = uint8_t(b[at + 1]);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt; // image data before any frame header
        const size_t length = Big(b, at + 2, 2);
        if (length < 2) return std::nullopt;
        if (FrameMarker(marker)) {
            // Length, precision, height, width.
            if (length < 7 || at + 9 > b.size()) return std::nullopt;
            return Sized(Big(b, at + 7, 2), Big(b, at + 5, 2));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return Png(bytes);
    if (bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8) return Jpeg(bytes);
    return std::nullopt;
}

} // namespace plat
