#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class AudioClip;
class AudioSource;
} // namespace plat

// Everything the main game sounds: one music channel that loops a single track or walks the
// play list, and a pool of effect channels reused least recently started first. The music and
// effect switches of the settings record decide what is heard. One for the whole run.
class AudioManager : public plat::Component {
public:
    PLAT_COMPONENT(AudioManager)

    using Clip = std::shared_ptr<const plat::AudioClip>;
    using ClipList = std::vector<Clip>;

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
    void Fields(plat::FieldVisitor& v) override;

    void SetValue(float num);

    // Music.
    void InitYinYue();
    // `id` is an int; also the callback of the next-track call.
    void PlayPlayList(const EventParam& id);
    // "music/" + path as a looping single track; a path that loads nothing leaves silence.
    void PlayYinYue(const std::string& path);
    void ResetYinYue();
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
    void StopClip(const Clip& clip);
    // `volume` is a float; also the callback of the volume restore.
    void SetVolume(const EventParam& volume);
    void RemoveAudioClips(const ClipList& list);
    void StopAllYinXiao();

    plat::Ref<plat::AudioSource> yinyueSource;
    std::vector<plat::Ref<plat::AudioSource>> yinxiaoSource; // least recently started first
    int maxYinXiaoCount = 15;
    Clip backgroundMusic;
    ClipList clips;
    ClipList clipsAlone;
    float volume = 1;
    std::vector<Track> playList;
    std::optional<Track> nowPlay;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void PlayMusic(const Clip& clip);
    plat::AudioSource* Restart(size_t channel, const Clip& clip);
    plat::AudioSource* NewChannel();
    void DropDeadChannels();

    std::string backgroundMusicPath_;
};
