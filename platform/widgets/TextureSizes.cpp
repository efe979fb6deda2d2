#include "platform/widgets/TextureSizes.h"

#include <cstdint>
#include <map>

#include "platform/widgets/UITexture.h"

namespace plat {

namespace {
struct Size {
    int w, h;
};
std::map<std::string, Size>& Table() {
    static std::map<std::string, Size> t;
    return t;
}
uint32_t BigEndian(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}
} // namespace

void TextureSizes::Define(const std::string& texture, int width, int height) { Table()[texture] = {width, height}; }

bool TextureSizes::DefineFromImage(const std::string& texture, std::string_view bytes) {
    // The signature, then the first chunk, which a PNG file opens with its header: length 13,
    // "IHDR", width, height.
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") return false;
    const uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
    if (w == 0 || h == 0 || w > uint32_t(INT32_MAX) || h > uint32_t(INT32_MAX)) return false;
    Define(texture, int(w), int(h));
    return true;
}

bool TextureSizes::Find(const std::string& texture, int& width, int& height) {
    const auto it = Table().find(texture);
    if (it == Table().end()) return false;
    width = it->second.w;
    height = it->second.h;
    return true;
}

void TextureSizes::Clear() { Table().clear(); }

bool TextureSizes::MakePixelPerfect(UITexture& texture) {
    int w = 0, h = 0;
    if (texture.texture().empty() || !Find(texture.texture(), w, h)) return false;
    texture.SetDimensions(w, h);
    return true;
}

} // namespace plat
