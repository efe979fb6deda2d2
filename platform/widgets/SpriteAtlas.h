#pragma once
#include <string>
#include <vector>

namespace plat {

// What the toolkit knows of atlases: each sprite's own size, by atlas and sprite name. The asset
// loader fills it when an atlas arrives; tests define sprites directly.
class SpriteAtlas {
public:
    static void Define(const std::string& atlas, const std::string& sprite, int width, int height);
    static bool Find(const std::string& atlas, const std::string& sprite, int& width, int& height);
    // Sprite names of an atlas that start with prefix, in name order.
    static void NamesWithPrefix(const std::string& atlas, const std::string& prefix,
                                std::vector<std::string>& out);
    static void Clear();
};

} // namespace plat
