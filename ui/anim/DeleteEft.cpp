/*
 * Arms a one-shot timer at Start that destroys the object after deleteTime. ResetDeleteTime and
 * ChangeDeleteTime swap the pending call for a new one, while ChangeTime only stores a length,
 * which counts if set before Start or followed by a reset.
 */
#include "ui/anim/DeleteEft.h"

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "ui/anim/OwnTimer.h"

void DeleteEft::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("deleteTime", deleteTime);
    v.Field("particles", particles);
}

void DeleteEft::Start() { Arm(); }

void DeleteEft::Arm() {
    StartOwnTimer(*this, TimeLineCall(this, &DeleteEft::DestroyThis), deleteTime);
}

void DeleteEft::OnDestroyed() { StopOwnTimer(TimeLineCall(this, &DeleteEft::DestroyThis)); }

void DeleteEft::DestroyThis(const EventParam&) {
    if (plat::Runtime* rt = gameObject()->runtime()) rt->Destroy(gameObject());
}

void DeleteEft::ResetDeleteTime() {
    // Without this removal the earlier call would stay pending and could destroy the object at the
    // old time.
    StopOwnTimer(TimeLineCall(this, &DeleteEft::DestroyThis));
    Arm();
}

void DeleteEft::ChangeDeleteTime(float deleteTime1) {
    deleteTime = deleteTime1;
    ResetDeleteTime();
}

void DeleteEft::ChangeTime(const plat::GameObject* attack, const plat::GameObject* beAttack) {
    if (!attack || !beAttack) {
        plat::Log::Error("DeleteEft " + gameObject()->name() + ": flight without both ends");
        return;
    }
    // Ends 250 units apart give 250 / 100 = 2.5 seconds. Both positions are local, so the two
    // objects need the same parent space.
    deleteTime = plat::Vec3::Distance(attack->localPosition(), beAttack->localPosition()) / kFlightSpeed;
}

void DeleteEft::ChangeMoveTime() {
    // A flight of no length would give particles an endless life.
    if (!(deleteTime > 0)) {
        plat::Log::Error("DeleteEft " + gameObject()->name() + ": no flight time to fit the particles to");
        return;
    }
    for (auto& p : particles)
        if (plat::ParticleSystem* ps = p.Get()) ps->startLifetime /= deleteTime;
}

void DeleteEft::ChangeWaitTime(float delayTime) {
    for (auto& p : particles)
        if (plat::ParticleSystem* ps = p.Get()) ps->startDelay = delayTime;
}
