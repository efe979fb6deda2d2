#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {
class Camera;
class GameObject;
} // namespace plat

// Places a marker where the pointer touches the scene: on a press, a ray from worldCamare
// through the pointer (no length limit) picks the nearest box collider, and goObjWorld moves to
// the point where the ray enters it.
class TestPosition : public plat::Component {
public:
    PLAT_COMPONENT(TestPosition)

    plat::Ref<plat::Camera> worldCamare;
    plat::Ref<plat::GameObject> goObjWorld;
    plat::Vec3 hitPoint{};

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Update() override;
};
