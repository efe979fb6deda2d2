/*
 * Places a collider's box in world space and tests two such boxes for overlap.
 */
#include "platform/runtime/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace plat {

void BoxCollider::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("center", center);
    v.Field("size", size);
    v.Field("isTrigger", isTrigger);
}

void BoxCollider::WorldBounds(Vec3& mn, Vec3& mx) const {
    const Vec3 c = gameObject()->TransformPoint(center);
    const Vec3 s = Vec3::Scale(size, gameObject()->LossyScale());
    // The absolute value keeps mn below mx under a negative (mirroring) scale; Overlaps relies on
    // that order.
    const Vec3 h{std::fabs(s.x) / 2, std::fabs(s.y) / 2, std::fabs(s.z) / 2};
    mn = c - h;
    mx = c + h;
}

bool BoxCollider::Overlaps(const BoxCollider& o) const {
    Vec3 a0, a1, b0, b1;
    WorldBounds(a0, a1);
    o.WorldBounds(b0, b1);
    // Boxes that only touch in x or y do not overlap, while z accepts equality, so two boxes of
    // zero depth at the same z still can.
    return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y && a0.z <= b1.z && b0.z <= a1.z;
}

} // namespace plat
