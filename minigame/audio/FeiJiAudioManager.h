#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "core/SoundManagerBase.h"
#include "startup/config/StaticMusicPool.h"

namespace plat {
class AudioClip;
class AudioSource;
} // namespace plat

// The mini-game's own sound: its playlist (the mini-game's music table), a pool of at most
// `maxYinXiaoCount` effect sources reused oldest first, and its own sound switch, stored on the
// device apart from the main game's. The main game's audio manager is switched off meanwhile.
// Clips live under "music/FeiJi/". Effects the mini-game plays: "zhuangji", "wudizhuang",
// "youxiang", "jiasu", "jinbizhadan", "qifei", "feichuanbaozha", "anniu" (every button).
class FeiJiAudioManager : public SoundManagerBase {
public:
    PLAT_COMPONENT(FeiJiAudioManager)

    static constexpr const char* kTemplate = "UI/FeiJi/FeiJiAudioManager";
    static constexpr const char* kFolder = "music/FeiJi/";

    static FeiJiAudioManager* instance;

    ~FeiJiAudioManager() override;

    // Music. InitYinYue reads the switch and the last track and starts the playlist; a stored
    // track the playlist lacks (a new player's 0) starts its first row.
    void InitYinYue();
    // `id` is an int; also the delayed call that starts the next track.
    void PlayPlayList(const EventParam& id);
    const StaticMusicVo* GetMusicVoInList(int id) const;
    void PlayYinYue(const Clip& clip);
    // "music/" + path, looping, ending the playlist.
    void PlayYinYue(const std::string& path);
    void SetLoop(bool) {}
    // The sound switch: mutes the music (which keeps playing) and gates the effects under it.
    void ChangeYinXiao(bool isOpen);

    // Effects; each returns the source playing, or nullptr.
    plat::AudioSource* PlayYinXiao(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                   bool controledByConfig = true);
    // From `list` (nullptr: `clips`).
    plat::AudioSource* PlayYinXiao(const std::string& yinxiaoName, const ClipList* list, bool controledByConfig);
    plat::AudioSource* PlayYinXiao(const Clip& clip);
    plat::AudioSource* PlayYinXiaoAroundLower(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                              float parcent);
    void InitYinXiao(const std::string& path);

    std::vector<StaticMusicVo> playList;
    std::optional<StaticMusicVo> nowPlay;
    bool open = true;

protected:
    void OnCreated() override;
};
