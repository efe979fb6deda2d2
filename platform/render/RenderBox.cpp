/*
 * Gathers the drawable boxes of an object tree, describes one as text, places a figure in world
 * units and tells effects from figures by their folder. It sees components only through the
 * RenderBox interface, so a new kind of box joins the collection by deriving from it.
 */
#include "platform/render/RenderBox.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/runtime/GameObject.h"

namespace plat {

std::string RenderBox::DescribeBox() const {
    const Vec2 s = BoxSize();
    char size[64];
    std::snprintf(size, sizeof size, " size=(%g,%g)", double(s.x), double(s.y));
    std::string out = BoxKind();
    out += " \"" + BoxName() + "\"" + size;
    if (int rq = BoxRenderQueue(); rq >= 0) out += " rq=" + std::to_string(rq);
    return out;
}

namespace {
void Collect(const GameObject& o, bool includeInactive, std::vector<RenderBox*>& out) {
    // Leaves out the whole subtree, not just this object. The test applies to live objects only,
    // so one that is not live is still walked.
    if (!includeInactive && o.IsLive() && !o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
        if (c->IsDestroying() || (!includeInactive && !c->enabled())) continue;
        if (auto* box = dynamic_cast<RenderBox*>(c.get())) out.push_back(box);
    }
    for (auto& ch : o.children()) Collect(*ch, includeInactive, out);
}
} // namespace

// The pointers are borrowed from the components and hold only while those exist.
std::vector<RenderBox*> CollectRenderBoxes(const GameObject& root, bool includeInactive) {
    std::vector<RenderBox*> out;
    Collect(root, includeInactive, out);
    return out;
}

Rect FigureBounds(const RenderBox& box, const GameObject& go) {
    Vec2 size = box.BoxSize();
    // One missing side replaces both, so a 50 x 0 box also becomes 120 x 160.
    if (size.x <= 0 || size.y <= 0) size = {120, 160};
    const Vec3 up = go.parent() ? go.parent()->LossyScale() : Vec3{1, 1, 1};
    // The absolute value keeps the size positive under a mirrored parent: 120 x 160 under scale
    // (-2, 0.5) gives 240 x 80, reaching 120 to each side of the feet.
    const float w = size.x * std::abs(up.x), h = size.y * std::abs(up.y);
    const Vec3 feet = go.WorldPosition();
    return {feet.x - w / 2, feet.y, w, h};
}

bool IsEffectBox(const RenderBox& box) {
    const std::string_view kind = box.BoxKind();
    if (kind != "skeleton" && kind != "armature") return false;
    const std::string path = box.BoxSource();
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
               });
    };
    // Every folder of the path counts (effects sit in sub-folders of their mini-game or screen),
    // the file name does not.
    size_t from = 0;
    // Only text that ends in a slash is tested: "a/effects/b.json" matches on its second folder,
    // whatever the case, while "a/effect.json" tests just "a".
    for (size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1) {
        const std::string_view folder = std::string_view(path).substr(from, slash - from);
        if (same(folder, "Effect") || same(folder, "Effects") || same(folder, "DragonEffects")) return true;
    }
    return false;
}

} // namespace plat
