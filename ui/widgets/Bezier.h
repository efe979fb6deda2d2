#pragma once
#include "platform/runtime/Math.h"

// A quadratic Bézier curve for code that moves things itself; t is not clamped.
class Bezier {
public:
    Bezier(plat::Vec3 a, plat::Vec3 b, plat::Vec3 c) : p0(a), p1(b), p2(c) {}
    // Moves the curve's end to a new target.
    void UpdateTargetPos(plat::Vec3 point) { p2 = point; }
    plat::Vec3 GetPointAtTime(float t) const;

    plat::Vec3 p0, p1, p2;
};
