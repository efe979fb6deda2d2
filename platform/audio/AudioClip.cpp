/*
 * Builds clips and works out their length from the encoded bytes without decoding any sound.
 * FromBytes measures through ReadLength, which picks the WAV or Ogg reader by the leading bytes,
 * then lets Silent create and register the clip before it attaches the bytes. Both readers return
 * -1 when they cannot tell the length, and the clip then gets 0.
 */
#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>

#include "platform/runtime/Log.h"
#include "platform/runtime/NamedAssets.h"

namespace plat {
namespace {

// Assembles single bytes, so alignment and host byte order do not matter. The caller must have
// checked that at + 4 is within the data.
uint32_t Le32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

double WavLength(std::string_view b) {
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t size = Le32(b, at + 4);
        const size_t body = at + 8;
        // The byte rate sits 8 bytes into the format chunk. That chunk has to come before "data",
        // or the length counts as unreadable.
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) byteRate = Le32(b, body + 8);
        if (id == "data") {
            if (byteRate == 0) return -1;
            // A data chunk cut short counts only the bytes present: 88200 of them at 176400 bytes
            // per second give 0.5 s.
            const size_t avail = b.size() - body;
            return double(size < avail ? size : avail) / byteRate;
        }
        if (size > b.size()) return -1;
        // Chunks are padded to an even size, so a 5-byte body moves on by 6.
        at = body + size + (size & 1);
    }
    return -1;
}

double OggLength(std::string_view b) {
    // The identification header of the first page holds the rate; the granule position of the
    // last page is the sample count.
    const size_t id = b.find("\x01vorbis");
    if (id == std::string_view::npos || id + 16 > b.size()) return -1;
    // The rate follows the 7-byte marker, a 4-byte version and a 1-byte channel count, hence
    // offset 12.
    const uint32_t rate = Le32(b, id + 12);
    const size_t last = b.rfind("OggS");
    if (rate == 0 || last == std::string_view::npos || last + 14 > b.size()) return -1;
    uint64_t granule = 0;
    // The granule position is little-endian at byte 6 of the page header, so the loop starts from
    // its highest byte.
    for (int i = 7; i >= 0; --i) granule = granule << 8 | uint8_t(b[last + 6 + size_t(i)]);
    // All bits set means that no packet ends on this page, so it carries no sample count.
    if (granule == ~uint64_t(0)) return -1;
    return double(granule) / rate;
}

} // namespace

double AudioClip::ReadLength(std::string_view b) {
    if (b.size() >= 12 && b.substr(0, 4) == "RIFF" && b.substr(8, 4) == "WAVE") return WavLength(b);
    if (b.size() >= 4 && b.substr(0, 4) == "OggS") return OggLength(b);
    return -1;
}

namespace {
std::string LastPart(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

std::shared_ptr<AudioClip> AudioClip::Silent(std::string path, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = LastPart(path);
    c->path = std::move(path);
    c->length = length > 0 ? length : 0;
    NamedAssets<AudioClip>::Put(c->path, c);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string path, std::string bytes) {
    const double len = ReadLength(bytes);
    if (len < 0) Log::Error("audio clip " + path + ": length unreadable (WAV or Ogg Vorbis expected)");
    auto c = Silent(std::move(path), len > 0 ? float(len) : 0.0f);
    c->bytes = std::move(bytes);
    return c;
}

} // namespace plat
