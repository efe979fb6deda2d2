#include "platform/widgets/TextureSize.h"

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
} // namespace

void TextureSize::Define(const std::string& texture, int width, int height) { Table()[texture] = {width, height}; }

bool TextureSize::Find(const std::string& texture, int& width, int& height) {
    auto it = Table().find(texture);
    if (it == Table().end()) return false;
    width = it->second.w;
    height = it->second.h;
    return true;
}

bool TextureSize::MakePixelPerfect(UITexture& texture) {
    int w = 0, h = 0;
    if (!Find(texture.texture(), w, h)) return false;
    texture.SetDimensions(w, h);
    return true;
}

void TextureSize::Clear() { Table().clear(); }

} // namespace plat
