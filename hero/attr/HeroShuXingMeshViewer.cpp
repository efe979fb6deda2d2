/*
 * Reshapes a hexagon chart from a hero row and hands out its outline in world space. Create keeps
 * the template's vertices and the row, ShowView rebuilds the seven points, and OutlineWorld
 * depends on the index order chosen there.
 */
#include "hero/attr/HeroShuXingMeshViewer.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "startup/config/StaticHeroPool.h"

void HeroShuXingMeshViewer::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("mesh", mesh);
    v.Field("vertices", vertices);
    v.Field("triangles", triangles);
    v.Field("lineColor", lineColor);
}

void HeroShuXingMeshViewer::Create(const StaticHeroVo& row) {
    // Saved before ShowView overwrites `vertices`, which reads the centre from this copy.
    originPos = vertices;
    staticHeroVo = &row;
    ShowView();
}

void HeroShuXingMeshViewer::ShowView() {
    if (!staticHeroVo) return;
    const std::vector<int32_t>& s = staticHeroVo->shuxingViews;
    if (s.size() < 6) {
        // A short row keeps the template's chart rather than inventing values.
        plat::Log::Error("hero " + std::to_string(staticHeroVo->templeteId) + ": chart needs six values, has " +
                         std::to_string(s.size()));
        return;
    }
    constexpr float kHalf = 0.2796742f, kHigh = 0.48441f; // radius x cos 60 and x sin 60
    // Values are percentages: 50 for the right corner puts it at x = 0.5593485 x 0.5, about 0.28.
    auto f = [&s](size_t i) { return static_cast<float>(s[i]) / 100.0f; };
    const plat::Vec3 centre = originPos.size() > 1 ? originPos[1] : plat::Vec3{};
    // Clockwise from the left corner: left, upper left, upper right, right, lower right, lower left.
    vertices = {
        {-kRadius * f(0), 0, 0},       centre, {-kHalf * f(1), kHigh * f(1), 0}, {-kHalf * f(5), -kHigh * f(5), 0},
        {kHalf * f(4), -kHigh * f(4), 0}, {kRadius * f(3), 0, 0}, {kHalf * f(2), kHigh * f(2), 0},
    };
}

std::vector<plat::Vec3> HeroShuXingMeshViewer::OutlineWorld(plat::Vec3& centre, plat::Color& color) const {
    // Returns before writing `centre` or `color`, so with an empty ring the caller's values are
    // unchanged.
    if (vertices.size() < 7) return {};
    const plat::GameObject* holder = mesh.Get() ? mesh.Get() : gameObject();
    color = lineColor;
    centre = holder->TransformPoint(vertices[1]);
    std::vector<plat::Vec3> ring;
    // Walks the corners around the edge; index 1 is the centre, and plain index order would make
    // the outline cross itself.
    for (size_t i : {0, 2, 6, 5, 4, 3}) ring.push_back(holder->TransformPoint(vertices[i]));
    return ring;
}
