/*
 * Remembers picture sizes by texture name, given directly or read from image bytes, and resizes a
 * UITexture to match. Its table is separate from the one in TextureSize, so a size defined there
 * is not found here.
 */
#include "platform/widgets/TextureSizes.h"

#include <map>

#include "platform/bundle/PictureSize.h"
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
} // namespace

void TextureSizes::Define(const std::string& texture, int width, int height) { Table()[texture] = {width, height}; }

bool TextureSizes::DefineFromImage(const std::string& texture, std::string_view bytes) {
    const auto size = ReadPictureSize(bytes);
    // Bytes that yield no size leave an earlier entry for this name in place.
    if (!size) return false;
    Define(texture, size->width, size->height);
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
    // On a miss w and h are still 0, so they must not reach the widget.
    if (texture.texture().empty() || !Find(texture.texture(), w, h)) return false;
    texture.SetDimensions(w, h);
    return true;
}

} // namespace plat
