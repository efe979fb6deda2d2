#pragma once
#include <string>

namespace plat {

class AudioClip;

// What a voice plays with; the source re-sends it whenever one of them changes.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
};

// Where sound sources send their sound. Sources keep the playback time themselves (on game
// time) and tell the backend when a voice starts, changes and stops; a backend never calls back.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a voice for `source` (a name for records and logs); returns its id (> 0), or 0 when
    // it cannot play.
    virtual int Play(const AudioClip& clip, const VoiceSettings& settings, const std::string& source) = 0;
    virtual void Change(int voice, const VoiceSettings& settings) = 0;
    virtual void Stop(int voice) = 0;

    // The backend sources use; the process-wide null backend unless one was installed.
    static AudioBackend& Current();
    // Installs a backend (not owned; nullptr: back to the null backend).
    static void Install(AudioBackend* backend);
};

} // namespace plat
