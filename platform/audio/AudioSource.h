#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/runtime/Component.h"

namespace plat {

class AudioClip;

enum class AudioRolloffMode : int { Logarithmic, Linear, Custom };
extern const EnumInfo kAudioRolloffModeEnum;

// A sound source on a scene object. Playback time follows game time (the clock's scaled
// delta), so that a sound ends together with the delayed calls timed by its clip's length;
// the pitch speeds it up: a 1.5 s clip at pitch 2 ends after 0.75 s. A looping source goes on
// until stopped. The distance values are kept for positional sound.
// Template fields: "clip" (asset path, found through NamedAssets<AudioClip>), "playOnAwake",
// "mute", "loop", "pitch", "volume", "spatialBlend", "minDistance", "maxDistance", "rolloffMode".
class AudioSource : public Component {
public:
    PLAT_COMPONENT(AudioSource)
    ~AudioSource() override;

    void Fields(FieldVisitor& v) override;

    // The clip, resolving the "clip" asset path on first use; nullptr when none.
    const AudioClip* clip();
    std::shared_ptr<const AudioClip> clipShared();
    // Setting another clip stops what plays.
    void SetClip(std::shared_ptr<const AudioClip> c);

    // Starts the clip from its start (again, when already playing). Nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const { return voice_ != 0; }
    // Seconds into the clip.
    double time() const { return time_; }

    bool mute() const { return mute_; }
    void SetMute(bool on);
    bool loop() const { return loop_; }
    void SetLoop(bool on);
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    float volume() const { return volume_; }
    void SetVolume(float v); // held in [0, 1]
    bool playOnAwake = true;
    float spatialBlend = 0; // 0: flat, 1: fully positional
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    // Advances playback by delta seconds of game time; Update() calls it with the frame's.
    void Advance(double delta);

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void Update() override;

private:
    VoiceSettings Settings() const { return {volume_, pitch_, loop_, mute_}; }
    void Changed();

    std::string clipPath_;
    std::shared_ptr<const AudioClip> clip_;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1;
    float volume_ = 1;
    int voice_ = 0;
    AudioBackend* backend_ = nullptr; // the one the voice was started on
    double time_ = 0;
};

} // namespace plat
