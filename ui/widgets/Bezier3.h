#pragma once
#include "platform/runtime/Math.h"

// A cubic Bézier curve for code that moves things itself; t is not clamped.
class Bezier3 {
public:
    Bezier3(plat::Vec3 a, plat::Vec3 b, plat::Vec3 c, plat::Vec3 d) : p0(a), p1(b), p2(c), p3(d) {}
    plat::Vec3 GetPointAtTime(float t) const;

    plat::Vec3 p0, p1, p2, p3;
};
