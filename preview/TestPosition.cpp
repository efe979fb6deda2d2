/*
 * Turns the pointer position into a world ray and tests it against the world bounds of each
 * collider the runtime lists. The smallest entry distance wins, and the point at that distance
 * becomes hitPoint and the marker's position. When nothing is hit, both keep their last values.
 */
#include "preview/TestPosition.h"

#include <cmath>
#include <limits>

#include "platform/render/Camera.h"
#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The ray of a camera through a screen point (pixels, origin lower left).
void ScreenRay(const plat::Camera& cam, plat::Vec2 screen, int width, int height, plat::Vec3& origin,
               plat::Vec3& dir) {
    // Maps pixels to -1..1 across the screen: x = 600 of a width of 800 gives 0.5. A zero size
    // falls back to the centre instead of dividing by zero.
    const float nx = width > 0 ? 2.0f * screen.x / static_cast<float>(width) - 1.0f : 0.0f;
    const float ny = height > 0 ? 2.0f * screen.y / static_cast<float>(height) - 1.0f : 0.0f;
    const float aspect = cam.Aspect();
    if (cam.orthographic) {
        origin = cam.position() + cam.right() * (nx * cam.orthographicSize * aspect) +
                 cam.up() * (ny * cam.orthographicSize);
        dir = cam.forward();
        return;
    }
    const float halfHeight = std::tan(cam.fieldOfView * 0.5f * kDegToRad);
    origin = cam.position();
    dir = cam.forward() + cam.right() * (nx * halfHeight * aspect) + cam.up() * (ny * halfHeight);
    // Unit length makes the values RayBox returns true distances in world units.
    const float len = dir.Length();
    if (len > 0) dir = dir / len;
}

// Distance along the ray to where it enters the box (0 when it starts inside); false on a miss.
bool RayBox(plat::Vec3 o, plat::Vec3 d, plat::Vec3 min, plat::Vec3 max, float& hit) {
    // Starting at 0 rejects boxes behind the origin and gives 0 for a start inside. Example: from
    // z = -10 along +z, a box from -1 to 1 gives 9 and 11 on z, so hit is 9.
    float tMin = 0, tMax = std::numeric_limits<float>::infinity();
    const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
    const float lo[3] = {min.x, min.y, min.z}, hi[3] = {max.x, max.y, max.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it only has to lie between
        // them; dividing here could give 0/0.
        if (ds[i] == 0) {
            if (os[i] < lo[i] || os[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - os[i]) / ds[i], t2 = (hi[i] - os[i]) / ds[i];
        // A negative direction meets the high face first, so the two are put in order.
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    hit = tMin;
    return true;
}
} // namespace

void TestPosition::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("worldCamare", worldCamare);
    v.Field("goObjWorld", goObjWorld);
    v.Field("hitPoint", hitPoint);
}

void TestPosition::Update() {
    plat::Runtime* rt = plat::Runtime::Current();
    if (!rt || !rt->input().pointerDown() || !worldCamare) return;
    const plat::Input& input = rt->input();
    plat::Vec3 origin, dir;
    ScreenRay(*worldCamare, input.pointerPosition(), input.screenWidth(), input.screenHeight(), origin, dir);
    float nearest = std::numeric_limits<float>::infinity();
    for (const plat::BoxCollider* box : rt->colliders()) {
        if (!box->gameObject()) continue;
        plat::Vec3 min, max;
        box->WorldBounds(min, max);
        float t = 0;
        if (RayBox(origin, dir, min, max, t) && t < nearest) nearest = t;
    }
    if (!std::isfinite(nearest)) return;
    hitPoint = origin + dir * nearest;
    if (goObjWorld) goObjWorld->SetWorldPosition(hitPoint);
}
