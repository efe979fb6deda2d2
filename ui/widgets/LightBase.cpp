/*
 * Runs a light through two timers, one that shows the object and plays its particle systems and
 * one that stops and hides it. Both count from StartPlay: delayTime 1 and lightTime 3 keep the
 * light visible for 2 seconds.
 */
#include "ui/widgets/LightBase.h"

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "ui/anim/OwnTimer.h"

void LightBase::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("delayTime", delayTime);
    v.Field("lightTime", lightTime);
}

void LightBase::OnCreated() { gameObject()->SetActive(false); }

void LightBase::CancelPending() {
    StopOwnTimer(TimeLineCall(this, &LightBase::DelayPlay));
    StopOwnTimer(TimeLineCall(this, &LightBase::EndPlay));
}

void LightBase::StartPlay() {
    CancelPending();
    StartOwnTimer(*this, TimeLineCall(this, &LightBase::DelayPlay), delayTime);
    StartOwnTimer(*this, TimeLineCall(this, &LightBase::EndPlay), lightTime);
}

void LightBase::DelayPlay(const EventParam&) {
    // Comes first because the search below skips inactive objects; EndPlay searches before hiding
    // for the same reason.
    gameObject()->SetActive(true);
    for (plat::ParticleSystem* ps : gameObject()->GetComponentsInChildren<plat::ParticleSystem>(false)) ps->Play();
}

void LightBase::EndPlay(const EventParam&) {
    for (plat::ParticleSystem* ps : gameObject()->GetComponentsInChildren<plat::ParticleSystem>(false)) ps->Stop();
    gameObject()->SetActive(false);
}

void LightBase::StopPlay() {
    CancelPending();
    EndPlay({});
}

// Cancels the timers only; the object is neither hidden nor removed.
void LightBase::Destroy() { CancelPending(); }
