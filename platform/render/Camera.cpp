#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace plat {
namespace {
// Never destroyed: a camera held by another static is destroyed at exit, after a list made on
// first use would be, and still takes itself off it.
std::vector<Camera*>& Enabled() {
    static auto* const cams = new std::vector<Camera*>;
    return *cams;
}
} // namespace

void Camera::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("fieldOfView", fieldOfView);
    v.Field("aspect", aspect);
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("depth", depth);
    v.Field("cullingMask", cullingMask);
    v.Field("backgroundColor", backgroundColor);
    v.Field("mainCamera", mainCamera);
}

float Camera::Aspect() const {
    if (aspect > 0) return aspect;
    Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    if (rt && rt->input().screenHeight() > 0)
        return float(rt->input().screenWidth()) / float(rt->input().screenHeight());
    return 1;
}

Vec3 Camera::position() const { return gameObject() ? gameObject()->WorldPosition() : Vec3{}; }

Vec3 Camera::Direction(Vec3 local) const {
    if (!gameObject()) return local;
    Vec3 d = gameObject()->WorldMatrix().MultiplyVector(local);
    const float len = d.Length();
    return len > 0 ? d / len : local;
}

Vec3 Camera::forward() const { return Direction({0, 0, 1}); }
Vec3 Camera::right() const { return Direction({1, 0, 0}); }
Vec3 Camera::up() const { return Direction({0, 1, 0}); }

Camera* Camera::Main() {
    for (Camera* c : Enabled())
        if (c->mainCamera && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Camera::OnEnabled() {
    auto& cams = Enabled();
    if (std::find(cams.begin(), cams.end(), this) == cams.end()) cams.push_back(this);
}

Camera::~Camera() { std::erase(Enabled(), this); }

void Camera::OnDisabled() { std::erase(Enabled(), this); }
void Camera::OnDestroyed() { std::erase(Enabled(), this); }

std::string Camera::BoxName() const { return gameObject() ? gameObject()->name() : std::string(); }

} // namespace plat
