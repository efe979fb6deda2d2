#pragma once
#include <string>
#include <string_view>

namespace plat {

class UITexture;

// What the toolkit knows of whole pictures: each one's own size in pixels, by texture name. The
// loader reads it from a PNG or JPEG picture's header as the picture arrives; tests define pictures
// directly.
class TextureSizes {
public:
    static void Define(const std::string& texture, int width, int height);
    // The size from the header of PNG or JPEG bytes; false, and nothing defined, for other bytes.
    static bool DefineFromImage(const std::string& texture, std::string_view bytes);
    static bool Find(const std::string& texture, int& width, int& height);
    static void Clear();
    // The texture's widget at its picture's own size; false, and the size kept, while the
    // picture's size is unknown.
    static bool MakePixelPerfect(UITexture& texture);
};

} // namespace plat
