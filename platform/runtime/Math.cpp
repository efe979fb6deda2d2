/*
 * Builds, multiplies, applies and inverts the affine matrices that place scene objects. Points are
 * columns on the right, so in a product the right-hand matrix acts first.
 */
#include "platform/runtime/Math.h"

namespace plat {

Mat4 Mat4::TRS(Vec3 t, Vec3 e, Vec3 s) {
    const float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
    const float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
    const float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
    // R = Ry * Rx * Rz
    const float r00 = cy * cz + sy * sx * sz, r01 = -cy * sz + sy * sx * cz, r02 = sy * cx;
    const float r10 = cx * sz, r11 = cx * cz, r12 = -sx;
    const float r20 = -sy * cz + cy * sx * sz, r21 = sy * sz + cy * sx * cz, r22 = cy * cx;
    // Starts as identity, so the bottom row stays 0, 0, 0, 1. Scale multiplies the columns, which
    // makes it act before the rotation. With e.z = 90 and scale 1, the point (1, 0, 0) turns to
    // about (0, 1, 0).
    Mat4 r;
    r.m[0][0] = r00 * s.x; r.m[0][1] = r01 * s.y; r.m[0][2] = r02 * s.z; r.m[0][3] = t.x;
    r.m[1][0] = r10 * s.x; r.m[1][1] = r11 * s.y; r.m[1][2] = r12 * s.z; r.m[1][3] = t.y;
    r.m[2][0] = r20 * s.x; r.m[2][1] = r21 * s.y; r.m[2][2] = r22 * s.z; r.m[2][3] = t.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float v = 0;
            for (int k = 0; k < 4; ++k) v += m[i][k] * o.m[k][j];
            r.m[i][j] = v;
        }
    return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// Leaves out the translation column, as directions and offsets need.
Vec3 Mat4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Inverts the upper 3x3 part by cofactors over the determinant, then the translation.
Mat4 Mat4::InverseAffine() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // The limit is on the volume factor: a uniform scale of 0.00001 gives 1e-15 and counts as
    // singular.
    if (std::fabs(det) < 1e-12f) return {};
    const float inv = 1.0f / det;
    Mat4 r;
    r.m[0][0] = (e * i - f * h) * inv; r.m[0][1] = (c * h - b * i) * inv; r.m[0][2] = (b * f - c * e) * inv;
    r.m[1][0] = (f * g - d * i) * inv; r.m[1][1] = (a * i - c * g) * inv; r.m[1][2] = (c * d - a * f) * inv;
    r.m[2][0] = (d * h - e * g) * inv; r.m[2][1] = (b * g - a * h) * inv; r.m[2][2] = (a * e - b * d) * inv;
    const Vec3 t{m[0][3], m[1][3], m[2][3]};
    // The inverse translation is the old one taken through the inverse 3x3 and negated: for scale
    // 2 and x = 10 it is -5, so 14 goes to 7 - 5 = 2.
    const Vec3 it = r.MultiplyVector(t);
    r.m[0][3] = -it.x; r.m[1][3] = -it.y; r.m[2][3] = -it.z;
    return r;
}

} // namespace plat
