/*
 * Plays one clip through the current AudioBackend and decides by its own clock when the clip has
 * ended. Play opens a voice, Update feeds the frame's delta to Advance, and passing the clip's
 * length either wraps the time or stops the voice. The setters forward new settings through
 * Changed, which does nothing without a voice. A nonzero voice_ is what counts as playing, and
 * backend_ is set exactly while there is one.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/runtime/Runtime.h"

namespace plat {

namespace {
const char* const kRolloffNames[] = {"Logarithmic", "Linear", "Custom"};
const int kRolloffValues[] = {0, 1, 2};
} // namespace
const EnumInfo kAudioRolloffModeEnum{kRolloffNames, kRolloffValues, 3};

AudioSource::~AudioSource() {
    if (voice_ && backend_) backend_->Stop(voice_);
}

void AudioSource::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.AssetField("clip", clipPath_);
    v.Field("playOnAwake", playOnAwake);
    v.Field("mute", mute_);
    v.Field("loop", loop_);
    v.Field("pitch", pitch_);
    v.Field("volume", volume_);
    v.Field("spatialBlend", spatialBlend);
    v.Field("minDistance", minDistance);
    v.Field("maxDistance", maxDistance);
    v.Field("rolloffMode", rolloffMode, kAudioRolloffModeEnum);
}

std::shared_ptr<const AudioClip> AudioSource::clipShared() {
    if (clip_ && clip_->path != clipPath_) clip_ = nullptr; // the path field was rewritten
    // A failed lookup is not remembered, so a clip registered later is found by the next call.
    if (!clip_ && !clipPath_.empty()) clip_ = NamedAssets<AudioClip>::Find(clipPath_);
    return clip_;
}

const AudioClip* AudioSource::clip() { return clipShared().get(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> c) {
    if (c == clip_ && c) return;
    Stop();
    clip_ = std::move(c);
    // The path must follow the clip, or clipShared would take the mismatch for a rewritten field
    // and drop the clip.
    clipPath_ = clip_ ? clip_->path : std::string();
}

void AudioSource::Play() {
    auto c = clipShared();
    if (!c) {
        if (!clipPath_.empty()) Log::Error("audio source " + (gameObject() ? gameObject()->Path() : std::string()) + ": clip not found: " + clipPath_);
        return;
    }
    Stop();
    // Kept for the voice's lifetime, because another backend may be installed meanwhile and a
    // voice id only has meaning for the backend that gave it.
    backend_ = &AudioBackend::Current();
    voice_ = backend_->Play(*c, Settings(), gameObject() ? gameObject()->Path() : std::string());
    time_ = 0;
    if (voice_ == 0) backend_ = nullptr;
}

void AudioSource::Stop() {
    if (voice_ && backend_) backend_->Stop(voice_);
    voice_ = 0;
    backend_ = nullptr;
    time_ = 0;
}

void AudioSource::Changed() {
    if (voice_ && backend_) backend_->Change(voice_, Settings());
}

void AudioSource::SetMute(bool on) {
    if (on == mute_) return;
    mute_ = on;
    Changed();
}

void AudioSource::SetLoop(bool on) {
    if (on == loop_) return;
    loop_ = on;
    Changed();
}

void AudioSource::SetPitch(float p) {
    if (!std::isfinite(p) || p == pitch_) return;
    pitch_ = p;
    Changed();
}

void AudioSource::SetVolume(float v) {
    // Tested before clamping, so that NaN never reaches volume_.
    if (!std::isfinite(v)) return;
    v = Clamp01(v);
    if (v == volume_) return;
    volume_ = v;
    Changed();
}

void AudioSource::Advance(double delta) {
    // Written as !(delta > 0) so that NaN is turned away along with zero and negative steps.
    if (!voice_ || !(delta > 0) || !std::isfinite(delta)) return;
    const double len = clip_ ? clip_->length : 0;
    time_ += delta * std::fabs(pitch_);
    if (time_ < len) return;
    // Looping keeps the overshoot: 2.2 s into a 2 s clip becomes 0.2 s. A zero-length clip stops
    // even when looping, since fmod by zero gives NaN.
    if (loop_ && len > 0) time_ = std::fmod(time_, len);
    else Stop();
}

void AudioSource::OnCreated() {
    // Asking for the clip first means that an unresolved path is skipped here without the error
    // Play would log.
    if (playOnAwake && clip()) Play();
}

void AudioSource::OnDisabled() { Stop(); }
void AudioSource::OnDestroyed() { Stop(); }

void AudioSource::Update() {
    if (Runtime* rt = gameObject()->runtime()) Advance(rt->clock().deltaTime);
}

} // namespace plat
