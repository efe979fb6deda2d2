/*
 * Blends the three points with weights that sum to 1; t 0.5 gives 0.25, 0.5 and 0.25.
 */
#include "ui/widgets/Bezier.h"

plat::Vec3 Bezier::GetPointAtTime(float t) const {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}
