/*
 * Remembers picture sizes by texture name in one process-wide table and resizes a UITexture to the
 * size found there.
 */
#include "platform/widgets/TextureSize.h"

#include <map>
#include <utility>

#include "platform/widgets/UITexture.h"

namespace plat {

namespace {
std::map<std::string, std::pair<int, int>>& Sizes() {
    static std::map<std::string, std::pair<int, int>> sizes;
    return sizes;
}
} // namespace

void TextureSize::Define(const std::string& texture, int width, int height) { Sizes()[texture] = {width, height}; }

bool TextureSize::Find(const std::string& texture, int& width, int& height) {
    auto it = Sizes().find(texture);
    // A miss leaves both outputs as they were.
    if (it == Sizes().end()) return false;
    width = it->second.first;
    height = it->second.second;
    return true;
}

bool TextureSize::MakePixelPerfect(UITexture& texture) {
    int w = 0, h = 0;
    // Returning here on a miss keeps the zero placeholders from reaching SetDimensions.
    if (texture.texture().empty() || !Find(texture.texture(), w, h)) return false;
    texture.SetDimensions(w, h);
    return true;
}

} // namespace plat
