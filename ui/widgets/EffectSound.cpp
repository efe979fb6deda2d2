/*
 * Schedules all plays of one clip up front, as separate timers that share one callback. Each play
 * checks the sound setting for itself, so switching sound on or off affects the plays still to
 * come. The audio source is found or made at the first play that needs it and then reused.
 */
#include "ui/widgets/EffectSound.h"

#include "core/DataPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NamedAssets.h"
#include "ui/anim/OwnTimer.h"

void EffectSound::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.AssetField("audioClip", audioClip);
    v.Field("delayTime", delayTime);
    v.Field("playTimes", playTimes);
    v.Field("playDelayTime", playDelayTime);
    v.Field("audioSource", audioSource);
}

void EffectSound::OnCreated() {
    const TimeLineCall call(this, &EffectSound::PlaySound);
    StartOwnTimer(*this, call, delayTime);
    if (playTimes > kMaxPlays)
        plat::Log::Error("EffectSound " + gameObject()->name() + ": " + std::to_string(playTimes) + " plays cut to " +
                         std::to_string(kMaxPlays));
    // The first play is already scheduled, so b counts the repeats. With delayTime 1, playTimes
    // 2.5 and playDelayTime 0.5, the plays come at 1, 1.5 and 2 seconds; at the cap, 999 repeats
    // make 1000 plays.
    for (int b = 1; float(b) < playTimes && b < kMaxPlays; ++b)
        StartOwnTimer(*this, call, delayTime + float(b) * playDelayTime);
}

void EffectSound::OnDestroyed() { StopOwnTimer(TimeLineCall(this, &EffectSound::PlaySound)); }

void EffectSound::PlaySound(const EventParam&) {
    if (!audioSource) audioSource = gameObject()->GetComponent<plat::AudioSource>();
    // A muted play is skipped, not postponed, and makes no audio source.
    if (DataPool::instance && !DataPool::instance->configVo.YinXiao()) return;
    if (!audioSource) {
        plat::AudioSource* src = gameObject()->AddComponent<plat::AudioSource>();
        src->minDistance = 30;
        src->maxDistance = 250;
        src->rolloffMode = plat::AudioRolloffMode::Linear;
        // Fully spatial, so the distances set above decide how loud the clip is heard.
        src->spatialBlend = 1;
        audioSource = src;
    }
    plat::AudioSource* src = audioSource.Get();
    src->SetLoop(false);
    src->SetPitch(1);
    auto clip = plat::NamedAssets<plat::AudioClip>::Find(audioClip);
    if (!clip) {
        plat::Log::Error("EffectSound " + gameObject()->name() + ": clip not found " + audioClip);
        return;
    }
    src->SetClip(clip);
    src->Play();
}
