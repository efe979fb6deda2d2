#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {

// An axis-aligned box in the object's space (rotation ignored). Trigger boxes report the first
// fixed step in which they overlap another box (OnTriggerEnter on both objects' components).
class BoxCollider : public Component {
public:
    PLAT_COMPONENT(BoxCollider)

    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool isTrigger = false;

    void Fields(FieldVisitor& v) override;
    // World-space bounds, min and max corners.
    void WorldBounds(Vec3& min, Vec3& max) const;
    bool Overlaps(const BoxCollider& o) const;

    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace plat
