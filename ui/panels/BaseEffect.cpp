/*
 * Ties an object's life to a timer: Start sets it for eftTime, its callback destroys the object,
 * and OnDestroyed stops it in case the object goes earlier.
 */
#include "ui/panels/BaseEffect.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "ui/anim/OwnTimer.h"

void BaseEffect::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("eftTime", eftTime);
}

void BaseEffect::Start() { StartOwnTimer(*this, TimeLineCall(this, &BaseEffect::Destroy), eftTime); }

void BaseEffect::Destroy(const EventParam&) {
    if (plat::Runtime* rt = gameObject()->runtime()) rt->Destroy(gameObject());
}

void BaseEffect::OnDestroyed() { StopOwnTimer(TimeLineCall(this, &BaseEffect::Destroy)); }
