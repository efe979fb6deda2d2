/*
 * Waits on a timer, then plays a randomly picked clip if sound effects are on. PlaySound ends by
 * removing the object on every path, also when sound is off, the list is empty or the clip cannot
 * be found. Destroying the component earlier cancels the timer.
 */
#include "ui/widgets/EffectRandomSound.h"

#include "core/DataPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "ui/anim/OwnTimer.h"

void EffectRandomSound::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("audioClip", audioClip);
    v.Field("delayTime", delayTime);
    v.Field("audioSource", audioSource);
}

void EffectRandomSound::OnCreated() {
    StartOwnTimer(*this, TimeLineCall(this, &EffectRandomSound::PlaySound), float(delayTime));
}

// The timer is found by an equal callback, so this must name the same object and method as
// OnCreated.
void EffectRandomSound::OnDestroyed() { StopOwnTimer(TimeLineCall(this, &EffectRandomSound::PlaySound)); }

void EffectRandomSound::PlaySound(const EventParam&) {
    if (!audioSource) audioSource = gameObject()->GetComponent<plat::AudioSource>();
    // Without a data pool there is no setting to ask, and sound counts as on.
    const bool soundOn = !DataPool::instance || DataPool::instance->configVo.YinXiao();
    // The empty list is caught before the random pick, which needs at least one clip to give a
    // valid index.
    if (soundOn && audioClip.empty()) {
        plat::Log::Error("EffectRandomSound " + gameObject()->name() + ": no clips to pick from");
    } else if (soundOn) {
        // A source already on the object keeps its own distances and rolloff; only one made here
        // gets these values.
        if (!audioSource) {
            plat::AudioSource* src = gameObject()->AddComponent<plat::AudioSource>();
            src->minDistance = 50;
            src->maxDistance = 150;
            src->rolloffMode = plat::AudioRolloffMode::Linear;
            audioSource = src;
        }
        plat::AudioSource* src = audioSource.Get();
        src->SetLoop(false);
        src->SetPitch(1);
        const std::string& path = audioClip[size_t(plat::Random::Shared().Below(int32_t(audioClip.size())))];
        if (auto clip = plat::NamedAssets<plat::AudioClip>::Find(path)) {
            src->SetClip(clip);
            src->Play();
        } else {
            plat::Log::Error("EffectRandomSound " + gameObject()->name() + ": clip not found " + path);
        }
    }
    // Outside the sound branches on purpose of the rule that a silent or failed effect must not
    // leave its object behind.
    if (plat::Runtime* rt = gameObject()->runtime()) rt->Destroy(gameObject());
}
