#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace plat {

// Plays nothing and records every play, change and stop, with the game time it happened at
// (the current runtime's clock), for tests and the headless run.
class NullAudioBackend : public AudioBackend {
public:
    struct Record {
        enum Kind { Play, Change, Stop } kind;
        int voice;
        std::string clip;   // clip name (Play)
        std::string source; // Play
        VoiceSettings settings;
        double time;        // game time
    };

    int Play(const AudioClip& clip, const VoiceSettings& settings, const std::string& source) override;
    void Change(int voice, const VoiceSettings& settings) override;
    void Stop(int voice) override;

    const std::vector<Record>& records() const { return records_; }
    // Only the plays, in order.
    std::vector<Record> Plays() const;
    int PlayingCount() const { return int(playing_.size()); }
    void ClearRecords() { records_.clear(); }

private:
    double Now() const;
    std::vector<Record> records_;
    std::vector<int> playing_;
    int next_ = 1;
};

} // namespace plat
