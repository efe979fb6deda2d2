/*
 * Eases an object towards a target position, shifts the clip offset of a UIPanel on it by the
 * opposite amount, then switches itself off and calls onFinished.
 */
#include "platform/widgets/SpringPanel.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"

namespace plat {

void SpringPanel::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("target", target);
    v.Field("strength", strength);
}

// Reuses a spring already on the object, so a second call redirects the motion and drops the
// earlier callback.
SpringPanel* SpringPanel::Begin(GameObject* go, Vec3 pos, float strength) {
    if (!go) return nullptr;
    auto* sp = go->GetComponent<SpringPanel>();
    if (!sp) sp = go->AddComponent<SpringPanel>();
    sp->target = pos;
    sp->strength = strength;
    sp->onFinished = nullptr;
    sp->SetEnabled(true);
    return sp;
}

void SpringPanel::Update() {
    Runtime* rt = gameObject()->runtime();
    Step(rt ? float(rt->clock().deltaTime) : 0.0f);
}

void SpringPanel::Step(float dt) {
    GameObject* go = gameObject();
    const Vec3 before = go->localPosition();
    // Closes a fixed share of the remaining distance per second, independent of frame rate.
    const float t = 1.0f - std::exp(-strength * dt);
    Vec3 after = Vec3::Lerp(before, target, t);
    bool done = false;
    // The eased share never reaches the target exactly, so the last 0.01 is snapped.
    if (Vec3::Distance(after, target) < 0.01f) {
        after = target;
        done = true;
    }
    go->SetLocalPosition(after);
    if (auto* panel = go->GetComponent<UIPanel>()) {
        const Vec3 d = after - before;
        panel->SetClipOffset(panel->clipOffset() - d.xy());
    }
    if (done) {
        SetEnabled(false);
        // Disabling first and calling a copy lets the callback start a new Begin, which resets
        // onFinished and enables the spring again.
        if (auto f = onFinished) f();
    }
}

} // namespace plat
