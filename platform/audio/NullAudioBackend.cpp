/*
 * Stands in for a sound device by logging each call as a Record and tracking which voices were
 * started and not yet stopped. No voice ends here by itself, so PlayingCount drops only when a
 * source calls Stop.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/Runtime.h"

namespace plat {

double NullAudioBackend::Now() const {
    Runtime* rt = Runtime::Current();
    // Without a current runtime, records are stamped with time 0.
    return rt ? rt->clock().time : 0;
}

int NullAudioBackend::Play(const AudioClip& clip, const VoiceSettings& settings, const std::string& source) {
    const int voice = next_++;
    playing_.push_back(voice);
    records_.push_back({Record::Play, voice, clip.name, source, settings, Now()});
    return voice;
}

void NullAudioBackend::Change(int voice, const VoiceSettings& settings) {
    records_.push_back({Record::Change, voice, {}, {}, settings, Now()});
}

void NullAudioBackend::Stop(int voice) {
    // An unknown or already stopped voice removes nothing, but the call is still recorded.
    std::erase(playing_, voice);
    records_.push_back({Record::Stop, voice, {}, {}, {}, Now()});
}

std::vector<NullAudioBackend::Record> NullAudioBackend::Plays() const {
    std::vector<Record> out;
    std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
                 [](const Record& r) { return r.kind == Record::Play; });
    return out;
}

} // namespace plat
