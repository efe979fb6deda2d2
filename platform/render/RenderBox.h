#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Math.h"

namespace plat {

class GameObject;

// What a drawing backend knows of the components it does not draw itself (skeletons, armatures,
// particle systems, renderers, clip animations, cameras): a named box. The headless dump prints
// DescribeBox(); the window backend draws a box with the name in it.
class RenderBox {
public:
    virtual ~RenderBox() = default;
    // A short word for the kind: "skeleton", "armature", "particles", "renderer", "animation",
    // "camera".
    virtual const char* BoxKind() const = 0;
    // What the box shows: the animation playing, the clip, the first material.
    virtual std::string BoxName() const = 0;
    // Size in the object's own units (0 x 0: unknown).
    virtual Vec2 BoxSize() const { return {}; }
    // The render queue it is drawn at, -1 when it has none.
    virtual int BoxRenderQueue() const { return -1; }
    // The resource path its data came from, empty when unknown.
    virtual std::string BoxSource() const { return {}; }

    // A closed outline in world space around a centre, for boxes of kind "outline" (charts): the
    // window backend fills the fan from the centre lightly and draws the edge. Empty: nothing.
    virtual std::vector<Vec3> OutlineWorld(Vec3& centre, Color& color) const {
        (void)centre, (void)color;
        return {};
    }

    // `kind "name" size=(w,h) rq=N` (rq left out when there is none).
    std::string DescribeBox() const;
};

// The boxes of the object and its descendants, depth first in child order; inactive objects and
// disabled components are left out unless asked for.
std::vector<RenderBox*> CollectRenderBoxes(const GameObject& root, bool includeInactive = false);

// Where a backend draws a figure (a skeleton or an armature) in world units: its size (120 x 160
// when unknown) in the units of the place it stands in (its own scale is the skeleton's units,
// the scale of everything above it is kept), the feet at the object's position.
Rect FigureBounds(const RenderBox& box, const GameObject& go);

// A skeleton or armature that is an effect (light, sparks, speed lines) rather than a figure:
// its data was loaded from an effects folder ("Effect", "Effects", "DragonEffects"), where the
// figures come from their hero folders. An effect plays round its object's position.
bool IsEffectBox(const RenderBox& box);

} // namespace plat
