/*
 * Bends a flat page grid around a cone and recomputes its normals. OnCreated lays out v0, which
 * later steps only read; LateUpdate refreshes the apex and has Rebuild derive vertices from v0
 * through curlTurn, so bends do not add up over frames. theta shapes the cone, while rho turns the
 * whole object about the y axis.
 */
#include "herocraft/bond/PageCurl.h"

#include <cmath>

#include "platform/runtime/GameObject.h"

void PageCurl::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("Y", Y);
    v.Field("theta", theta);
    v.Field("rho", rho);
    v.Field("pageWidth", pageWidth);
    v.Field("pageHeight", pageHeight);
    v.Field("columns", columns);
    v.Field("rows", rows);
}

void PageCurl::OnCreated() {
    theta = 0;
    apex = {0, Y, 0};
    // The flat page: x from the spine outwards, y up, z 0.
    v0.clear();
    // At least one cell each way, which also avoids dividing by zero. Both loops include the end,
    // so 2 columns and 1 row give 3 * 2 = 6 points.
    const int cols = columns > 0 ? columns : 1, rws = rows > 0 ? rows : 1;
    for (int r = 0; r <= rws; ++r)
        for (int c = 0; c <= cols; ++c)
            v0.push_back({pageWidth * float(c) / float(cols), pageHeight * (float(r) / float(rws) - 0.5f), 0});
    vertices = v0;
    normals.assign(v0.size(), {0, 0, -1});
}

void PageCurl::Create(const std::string& tex) {
    shader = "Standard";
    mainTexture = tex;
    ifUpdate = true;
}

plat::Vec3 PageCurl::curlTurn(plat::Vec3 p) const {
    const float dy = p.y - apex.y;
    const float R = std::sqrt(p.x * p.x + dy * dy);
    const float s = std::sin(theta);
    // Both values are divisors below; a zero theta means the page lies flat.
    if (s == 0.f || R == 0.f) return {p.x, p.y, 0};
    const float r = R * s;
    // Rounding could push the ratio just past 1, where asin returns NaN.
    const float ratio = std::fmax(-1.f, std::fmin(1.f, p.x / R));
    const float beta = std::asin(ratio) / s;
    return {r * std::sin(beta), R + apex.y - r * (1.f - std::cos(beta)) * s, r * (1.f - std::cos(beta)) * std::cos(theta)};
}

void PageCurl::Rebuild() {
    vertices.resize(v0.size());
    for (size_t i = 0; i < v0.size(); ++i) vertices[i] = curlTurn(v0[i]);
    // Normals of the grid by its neighbours (cross of the row and column directions).
    normals.assign(vertices.size(), {0, 0, -1});
    const int cols = columns > 0 ? columns : 1, rws = rows > 0 ? rows : 1;
    // If columns or rows changed after OnCreated, the grid no longer matches v0 and the default
    // normals stay.
    if (vertices.size() != size_t((cols + 1) * (rws + 1))) return;
    auto at = [&](int r, int c) { return vertices[size_t(r * (cols + 1) + c)]; };
    for (int r = 0; r <= rws; ++r)
        for (int c = 0; c <= cols; ++c) {
            // Border points have no neighbour on one side, so the point itself stands in and the
            // difference becomes one-sided.
            const plat::Vec3 a = at(r, std::min(c + 1, cols)) - at(r, std::max(c - 1, 0));
            const plat::Vec3 b = at(std::min(r + 1, rws), c) - at(std::max(r - 1, 0), c);
            plat::Vec3 n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
            const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
            // A zero-length cross product has no direction and keeps the default normal.
            if (len > 0) normals[size_t(r * (cols + 1) + c)] = {n.x / len, n.y / len, n.z / len};
        }
}

void PageCurl::LateUpdate() {
    apex = {0, Y, 0};
    if (v0.empty()) return;
    Rebuild();
    gameObject()->SetLocalEulerAngles({0, rho, 0});
}
