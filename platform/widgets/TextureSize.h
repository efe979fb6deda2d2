#pragma once
#include <string>

namespace plat {

class UITexture;

// What the toolkit knows of whole images: each picture's own size, by texture name, as
// SpriteAtlas knows a sprite's. Filled by whoever learns a picture's size (tests define pictures
// directly); a picture of unknown size leaves its widget's size alone.
class TextureSize {
public:
    static void Define(const std::string& texture, int width, int height);
    static bool Find(const std::string& texture, int& width, int& height);
    // Gives the texture widget its picture's own size; false (and no change) for a picture of
    // unknown size.
    static bool MakePixelPerfect(UITexture& texture);
    static void Clear();
};

} // namespace plat
