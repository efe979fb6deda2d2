/*
 * Keeps sprite sizes in one process-wide table, which Define fills, the lookups search and Clear
 * empties.
 */
#include "platform/widgets/SpriteAtlas.h"

#include <map>
#include <utility>

namespace plat {

namespace {
struct Size {
    int w, h;
};
std::map<std::string, std::map<std::string, Size>>& Table() {
    static std::map<std::string, std::map<std::string, Size>> t;
    return t;
}
} // namespace

void SpriteAtlas::Define(const std::string& atlas, const std::string& sprite, int width, int height) {
    Table()[atlas][sprite] = {width, height};
}

bool SpriteAtlas::Find(const std::string& atlas, const std::string& sprite, int& width, int& height) {
    // Searching with find rather than [] means a miss adds no entry and leaves width and height
    // untouched.
    auto a = Table().find(atlas);
    if (a == Table().end()) return false;
    auto s = a->second.find(sprite);
    if (s == a->second.end()) return false;
    width = s->second.w;
    height = s->second.h;
    return true;
}

void SpriteAtlas::NamesWithPrefix(const std::string& atlas, const std::string& prefix,
                                  std::vector<std::string>& out) {
    out.clear();
    auto a = Table().find(atlas);
    if (a == Table().end()) return;
    // Names are ordered, so those sharing a prefix sit together and the scan stops at the first
    // mismatch; an empty prefix lists the whole atlas.
    for (auto it = a->second.lower_bound(prefix); it != a->second.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
}

void SpriteAtlas::Clear() { Table().clear(); }

} // namespace plat
