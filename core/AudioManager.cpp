/*
 * Plays music on one source and short sounds on the pool of the base class. The play list drives
 * itself: PlayPlayList starts a track, stores its id and books its own next call on the TimeLine
 * for when the clip ends. PlayYinYue cancels that booking and loops a single track instead. Sounds
 * are found by name in a loaded list or loaded singly and kept in clipsAlone, then pass through
 * PlayYinXiao(clip), which stays silent while the component is disabled.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <charconv>

#include "core/AssetSource.h"
#include "core/ConfigVo.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/TimeLine.h"
#include "core/YinXiaoPool.h"
#include "core/localStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

AudioManager* AudioManager::instance = nullptr;
std::function<std::vector<AudioManager::Track>()> AudioManager::playListSource;

namespace {
const ConfigVo& Config() {
    static const ConfigVo defaults;
    return DataPool::instance ? DataPool::instance->configVo : defaults;
}

int StoredTrackId() {
    const std::string text = localStorage::getItem("backgroundMusic");
    int id = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number: "12" gives 12, while an empty text, "12a" or a value too
    // large for int gives 0.
    return ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

void LogMissing(const std::string& name) { YinXiaoPool::LogMissing(name); }
const AudioManager::Clip* Named(const AudioManager::ClipList& list, const std::string& name) {
    return YinXiaoPool::Named(list, name);
}
} // namespace

AudioManager::~AudioManager() {
    // A newer manager may already have taken over the pointer, and destroying the old one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void AudioManager::OnCreated() {
    instance = this;
    SoundManagerBase::OnCreated();
}

void AudioManager::InitYinYue() {
    playList = playListSource ? playListSource() : std::vector<Track>();
    PlayPlayList(StoredTrackId());
}

void AudioManager::PlayPlayList(const EventParam& param) {
    // The parameter must hold exactly an int; another integer type yields null here as well.
    const int* id = std::any_cast<int>(&param);
    if (!id) {
        plat::Log::Error("AudioManager.PlayPlayList: the track id is no int");
        return;
    }
    plat::AudioSource* music = yinyueSource.Get();
    // PlayYinYue leaves the source looping, and a looping clip would run on past its end.
    if (music) music->SetLoop(false);
    const TimeLineCall next(this, &AudioManager::PlayPlayList);
    // Without this, choosing a track by hand would leave the earlier booking alive and two chains
    // would switch the music. It comes before the lookup, so an unknown id also ends the list.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(next);

    auto row = std::find_if(playList.begin(), playList.end(), [&](const Track& t) { return t.id == *id; });
    if (row == playList.end()) return;
    const Track track = *row;
    int nextId = track.id;
    // With ids 1, 2 and 3, track 3 is followed by 1; with the loop setting at "true" it is
    // followed by itself.
    if (localStorage::getItem("backgroundMusicLoop") != "true")
        nextId = (row + 1 == playList.end() ? playList.front() : *(row + 1)).id;
    Clip clip = AssetSource::LoadClip("music/" + track.path);
    // The old booking is already gone, so a missing clip stops the list; nowPlay and the stored id
    // keep their earlier values.
    if (!clip) return;
    nowPlay = track;
    PlayMusic(clip);
    localStorage::setItem("backgroundMusic", std::to_string(track.id));
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMusic, EventParam(track));
    // A clip of unknown length would start the next track at once, every frame.
    if (clip->length <= 0) {
        plat::Log::Error("music/" + track.path + ": length unknown, the play list stops after it");
        return;
    }
    if (TimeLine* tl = TimeLine::GetInstance()) tl->AddTimeEvent(next, clip->length, EventParam(nextId), gameObject());
}

void AudioManager::PlayYinYue(const std::string& path) {
    ChangeYinYue();
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &AudioManager::PlayPlayList));
    plat::AudioSource* music = yinyueSource.Get();
    if (!music) return;
    music->SetLoop(true);
    music->SetClip(AssetSource::LoadClip("music/" + path));
    music->Play();
}

void AudioManager::SetLoop(bool) {}

// Mutes instead of stopping, so the music keeps its position and the play list its timing while
// the setting is off. A changed setting takes effect only when this is called.
void AudioManager::ChangeYinYue() {
    if (plat::AudioSource* music = yinyueSource.Get()) music->SetMute(!(Config().YinYue() && enabled()));
}

void AudioManager::ChangeYinXiao() {}

void AudioManager::PlayMusic(const Clip& clip) {
    plat::AudioSource* music = yinyueSource.Get();
    if (!music) return;
    ChangeYinYue();
    music->SetClip(clip);
    music->Play();
}

void AudioManager::InitYinXiao(const std::string& path) { LoadYinXiaoList(path, "music/"); }

// Without a list the name is looked up in clips. A missing name is logged even while the component
// is disabled, because enabled() is checked only in the final overload.
plat::AudioSource* AudioManager::PlayYinXiao(const std::string& yinxiaoName, const ClipList* list,
                                             bool controledByConfig) {
    if (controledByConfig && !Config().YinXiao()) return nullptr;
    const Clip* clip = Named(list ? *list : clips, yinxiaoName);
    if (!clip) {
        LogMissing(yinxiaoName);
        return nullptr;
    }
    return PlayYinXiao(*clip);
}

plat::AudioSource* AudioManager::PlayYinXiao(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                             bool controledByConfig) {
    // Checked before the lookup, so a sound that may not play is not loaded either.
    if (!enabled() || (controledByConfig && !Config().YinXiao())) return nullptr;
    Clip clip;
    if (const Clip* known = Named(clipsAlone, yinxiaoName)) clip = *known;
    else if ((clip = AssetSource::LoadClip("music/" + yinxiaoPath + yinxiaoName))) clipsAlone.push_back(clip);
    if (!clip) {
        LogMissing(yinxiaoName);
        return nullptr;
    }
    return PlayYinXiao(clip);
}

plat::AudioSource* AudioManager::PlayYinXiao(const Clip& clip) {
    if (!enabled()) return nullptr;
    return PlayOnPool(clip, GameMain::instance ? GameMain::instance->gameObject() : nullptr);
}

plat::AudioSource* AudioManager::PlayYinXiaoAroundLower(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                                        float parcent) {
    plat::AudioSource* s = PlayYinXiao(yinxiaoPath, yinxiaoName, true);
    // Lowers the surroundings only if the sound started; a muted or missing one leaves them alone.
    if (s) LowerAround(s, parcent);
    return s;
}
