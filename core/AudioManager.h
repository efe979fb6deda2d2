#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "core/SoundManagerBase.h"

namespace plat {
class AudioClip;
class AudioSource;
} // namespace plat

// Everything the main game sounds: one music channel that loops a single track or walks the
// play list, and a pool of effect channels reused least recently started first. The music and
// effect switches of the settings record decide what is heard. One for the whole run.
class AudioManager : public SoundManagerBase {
public:
    PLAT_COMPONENT(AudioManager)

    // A row of the music table's play list: clip path below "music/".
    struct Track {
        int id = 0;
        std::string name;
        std::string path;
        bool operator==(const Track&) const = default;
    };
    // The music table's play list in table order; the layer that owns the tables installs it.
    static std::function<std::vector<Track>()> playListSource;

    static AudioManager* instance;

    ~AudioManager() override;

    // Music.
    void InitYinYue();
    // `id` is an int; also the callback of the next-track call.
    void PlayPlayList(const EventParam& id);
    // "music/" + path as a looping single track; a path that loads nothing leaves silence.
    void PlayYinYue(const std::string& path);
    void SetLoop(bool loop);
    // Mutes the music channel unless the music switch is on and the manager is enabled.
    void ChangeYinYue();
    // Effects already playing go on; each new effect reads the switch when it starts.
    void ChangeYinXiao();

    // Effects. Each returns the channel it plays on, or nullptr.
    void InitYinXiao(const std::string& path);
    // By name from `list` (nullptr: the scene's `clips`).
    plat::AudioSource* PlayYinXiao(const std::string& yinxiaoName, const ClipList* list, bool controledByConfig);
    // By name from the clips loaded one by one, loading "music/" + path + name the first time.
    plat::AudioSource* PlayYinXiao(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                   bool controledByConfig);
    plat::AudioSource* PlayYinXiao(const Clip& clip);
    // Every effect channel at `parcent` volume for the length of the clip.
    plat::AudioSource* PlayYinXiaoAroundLower(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                              float parcent);

    std::vector<Track> playList;
    std::optional<Track> nowPlay;

protected:
    void OnCreated() override;

private:
    void PlayMusic(const Clip& clip);
};
