#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

namespace plat {

// Sound through SDL_mixer: one mixer channel per voice, clips decoded once (by path) from their
// WAV or Ogg bytes. SDL_mixer has no pitch, so voices play at their own speed while the source
// still keeps time by its pitch; a loop change applies from the next play.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Opens the audio device; false (logged) when there is none: voices then do not start.
    bool Open(int frequency = 44100, int channels = 32);
    bool IsOpen() const;

    int Play(const AudioClip& clip, const VoiceSettings& settings, const std::string& source) override;
    void Change(int voice, const VoiceSettings& settings) override;
    void Stop(int voice) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace plat
