#pragma once
#include <string>

#include "platform/render/RenderBox.h"
#include "platform/runtime/Component.h"

namespace plat {

// A scene-space picture outside the widget toolkit (no panel, no atlas): the name of the sprite
// it shows. Backends draw it as a box with the name. Template field: "sprite".
class SpriteRenderer : public Component, public RenderBox {
public:
    PLAT_COMPONENT(SpriteRenderer)

    void Fields(FieldVisitor& v) override;

    std::string sprite;

    const char* BoxKind() const override { return "sprite"; }
    std::string BoxName() const override { return sprite; }
};

} // namespace plat
