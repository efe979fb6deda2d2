#pragma once
#include <string>

namespace plat {

class UITexture;

// The pixel sizes of pictures by texture name, told by whoever loads their bytes.
class TextureSize {
public:
    static void Define(const std::string& texture, int width, int height);
    static bool Find(const std::string& texture, int& width, int& height);
    // The texture widget takes its picture's own pixel size; false, keeping the size, while that
    // is unknown.
    static bool MakePixelPerfect(UITexture& texture);
};

} // namespace plat
