#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Object.h"

namespace plat {
class Renderer;
} // namespace plat

// Scrolls the main texture of a renderer's own material with game time, for beams and flows.
// The random start offset keeps neighbouring beams from scrolling in step.
class MetarialChange : public plat::Component {
public:
    PLAT_COMPONENT(MetarialChange)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    plat::Ref<plat::Renderer> render;
    float offX = 0; // texture widths per second
    float offY = 0;
    float initialBeamOffset = 0;
};
