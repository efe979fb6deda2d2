#pragma once
#include <string>
#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Component.h"

// An artist's flicker test: every frame a random one of the first four pictures at a random spot
// of an 8 x 8 square around the parent's origin.
class Animation2DTest : public plat::Component {
public:
    PLAT_COMPONENT(Animation2DTest)

    std::vector<std::string> animations; // sprite names; only the first four are drawn from
    plat::Ref<plat::SpriteRenderer> render;

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Update() override;
};
