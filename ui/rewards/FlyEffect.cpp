/*
 * Moves a picture from one world point to another during fixed updates. Create works out the
 * per-step shift and sets `start`, which lets FixedUpdate move the object, hold it for waitTime,
 * then call back and destroy it.
 */
#include "ui/rewards/FlyEffect.h"

#include "platform/runtime/Runtime.h"

void FlyEffect::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("tex", tex);
    v.Field("waitTime", waitTime);
}

void FlyEffect::Create(const std::string& texture, float flyDuration, plat::Vec3 fromWorld, plat::Vec3 toWorld,
                       CallBackFunctionWithObject callback, const EventParam& arg) {
    plat::Runtime* rt = gameObject()->runtime();
    gameObject()->SetWorldPosition(fromWorld);
    if (plat::UITexture* t = tex.Get()) {
        t->SetTexture(texture);
        t->gameObject()->SetActive(true);
    }
    from = fromWorld;
    to_ = toWorld;
    duration = flyDuration;
    const double step = rt ? rt->clock().fixedDeltaTime : 0.02;
    // A 0.5 s flight with 0.02 s steps takes 25 steps, each covering 1/25 of the way. A step of
    // zero gives 0 steps and lands at once.
    const double steps = step > 0 ? duration / step : 0;
    // A flight shorter than one fixed step lands at once instead of dividing by (almost) zero.
    if (steps < 1) {
        delta = {};
        gameObject()->SetWorldPosition(toWorld);
    } else {
        delta = (toWorld - fromWorld) / float(steps);
    }
    startTime = rt ? rt->clock().time : 0;
    cb = std::move(callback);
    param = arg;
    start = true;
}

void FlyEffect::FixedUpdate() {
    if (!start) return;
    plat::Runtime* rt = gameObject()->runtime();
    const double now = rt->clock().time;
    if (now < startTime + duration) gameObject()->SetWorldPosition(gameObject()->WorldPosition() + delta);
    if (now > startTime + duration + waitTime) {
        // Cleared before the callback so that the end is handled once.
        start = false;
        if (CallBackFunctionWithObject f = cb) f(param);
        rt->Destroy(gameObject());
    }
}
