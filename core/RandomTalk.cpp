/*
 * Plays one random clip from a list of asset paths, preparing the audio source and the clips only
 * when a sound is really due.
 */
#include "core/RandomTalk.h"

#include "core/AssetSource.h"
#include "core/ConfigVo.h"
#include "core/DataPool.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

void RandomTalk::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("audioClip", audioClipPaths_);
    v.Field("audioSource", audioSource);
}

void RandomTalk::PlaySound() {
    // An audio source already on the object is picked up even while sound effects are off; a new
    // one is made only past the switch below.
    if (!audioSource.Get()) audioSource = gameObject()->GetComponent<plat::AudioSource>();
    // Without a DataPool there is no switch to ask, and the sound plays.
    if (DataPool::instance && !DataPool::instance->configVo.YinXiao()) return;
    if (!audioSource.Get()) {
        auto* s = gameObject()->AddComponent<plat::AudioSource>();
        s->minDistance = 50;
        s->maxDistance = 150;
        s->rolloffMode = plat::AudioRolloffMode::Linear;
        audioSource = s;
    }
    if (audioClipPaths_ != loadedPaths_) {
        audioClip.clear();
        for (const std::string& path : audioClipPaths_) {
            if (auto clip = AssetSource::LoadClip(path)) audioClip.push_back(std::move(clip));
            else plat::Log::Error("RandomTalk " + gameObject()->name() + ": clip not found " + path);
        }
        // Stored even when some clips failed to load, so a missing clip is logged once per change
        // of the list and not on every call.
        loadedPaths_ = audioClipPaths_;
    }
    if (audioClip.empty()) return;
    plat::AudioSource* s = audioSource.Get();
    s->SetLoop(false);
    s->SetPitch(1);
    s->SetClip(audioClip[size_t(plat::Random::Shared().Below(int32_t(audioClip.size())))]);
    s->Play();
}
