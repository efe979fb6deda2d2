#pragma once
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/render/RenderBox.h"
#include "platform/runtime/Math.h"

struct StaticHeroVo;

// The hexagonal attribute chart of a template hero: seven vertices (a centre and six corners)
// placed from the row's six chart values, each a percentage of the full radius. The triangles
// come with the template; only the vertices move.
class HeroShuXingMeshViewer : public plat::Component, public plat::RenderBox {
public:
    PLAT_COMPONENT(HeroShuXingMeshViewer)

    static constexpr float kRadius = 0.5593485f;

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo& staticHeroVo);
    void ShowView();

    // The window draws the chart as its corner ring, in the mesh holder's space.
    const char* BoxKind() const override { return "outline"; }
    std::string BoxName() const override { return {}; }
    std::vector<plat::Vec3> OutlineWorld(plat::Vec3& centre, plat::Color& color) const override;

    // The chart's holder (drawn from `vertices` in mesh units, scaled by its transform).
    plat::Ref<plat::GameObject> mesh;
    std::vector<plat::Vec3> vertices; // the mesh's current vertices
    std::vector<int> triangles;       // vertex indices, three per triangle
    plat::Color lineColor{1, 0.85f, 0.3f, 1};
    std::vector<plat::Vec3> originPos;
    const StaticHeroVo* staticHeroVo = nullptr;
};
