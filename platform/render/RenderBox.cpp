#include "platform/render/RenderBox.h"

#include <cmath>
#include <cstdio>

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
    if (!includeInactive && o.IsLive() && !o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
        if (c->IsDestroying() || (!includeInactive && !c->enabled())) continue;
        if (auto* box = dynamic_cast<RenderBox*>(c.get())) out.push_back(box);
    }
    for (auto& ch : o.children()) Collect(*ch, includeInactive, out);
}
} // namespace

std::vector<RenderBox*> CollectRenderBoxes(const GameObject& root, bool includeInactive) {
    std::vector<RenderBox*> out;
    Collect(root, includeInactive, out);
    return out;
}

Rect FigureBounds(const RenderBox& box, const GameObject& go) {
    Vec2 size = box.BoxSize();
    if (size.x <= 0 || size.y <= 0) size = {120, 160};
    const Vec3 up = go.parent() ? go.parent()->LossyScale() : Vec3{1, 1, 1};
    const float w = size.x * std::abs(up.x), h = size.y * std::abs(up.y);
    const Vec3 feet = go.WorldPosition();
    return {feet.x - w / 2, feet.y, w, h};
}

} // namespace plat
