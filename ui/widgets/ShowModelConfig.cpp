/*
 * Stores a light's world rotation at creation and, on each update, works out the local angles that
 * reproduce it under the parent's current rotation.
 */
#include "ui/widgets/ShowModelConfig.h"

#include <cmath>

#include "platform/runtime/GameObject.h"

namespace {

constexpr float kRad2Deg = 57.29578f;

// The rotation of a world matrix, its columns freed of scale.
plat::Mat4 RotationOf(const plat::Mat4& m) {
    plat::Mat4 r;
    for (int c = 0; c < 3; ++c) {
        // Dividing by the column's length removes scale; a column of zero length becomes the
        // identity's instead of dividing by zero.
        const float len = std::sqrt(m.m[0][c] * m.m[0][c] + m.m[1][c] * m.m[1][c] + m.m[2][c] * m.m[2][c]);
        for (int row = 0; row < 3; ++row) r.m[row][c] = len > 0 ? m.m[row][c] / len : (row == c ? 1.0f : 0.0f);
    }
    return r;
}

// For a pure rotation the transpose is the inverse, which is why scale is removed first.
plat::Mat4 Transposed(const plat::Mat4& m) {
    plat::Mat4 t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t.m[i][j] = m.m[j][i];
    return t;
}

// Euler angles (degrees) of a rotation R = Ry * Rx * Rz, as the transform builds it.
plat::Vec3 EulerOf(const plat::Mat4& r) {
    // Rounding can push the sine slightly past 1, where asin gives NaN.
    const float sx = std::fmax(-1.0f, std::fmin(1.0f, -r.m[1][2]));
    return {std::asin(sx) * kRad2Deg, std::atan2(r.m[0][2], r.m[2][2]) * kRad2Deg,
            std::atan2(r.m[1][0], r.m[1][1]) * kRad2Deg};
}

} // namespace

void ShowModelConfig::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("lightTs", lightTs);
}

void ShowModelConfig::OnCreated() {
    if (plat::GameObject* light = lightTs.Get()) qt = RotationOf(light->WorldMatrix());
}

void ShowModelConfig::Update() {
    plat::GameObject* light = lightTs.Get();
    if (!light) return;
    const plat::Mat4 parent = light->parent() ? RotationOf(light->parent()->WorldMatrix()) : plat::Mat4{};
    // World is parent times local, so local is the parent's inverse times qt: a parent turned 30
    // degrees about y needs -30 from an unrotated qt.
    light->SetLocalEulerAngles(EulerOf(Transposed(parent) * qt));
}
