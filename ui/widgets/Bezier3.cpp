/*
 * Blends four points with weights that sum to 1; t 0.5 gives 0.125, 0.375, 0.375 and 0.125.
 */
#include "ui/widgets/Bezier3.h"

plat::Vec3 Bezier3::GetPointAtTime(float t) const {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}
