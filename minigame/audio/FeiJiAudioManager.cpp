/*
 * Plays the mini-game's playlist and effects. Starting a track stores its id, announces it and
 * books a timed call of the same method for the moment the clip ends, so the playlist drives
 * itself from one call to the next. Playing music by path cancels that call and loops the clip
 * instead. Effects pass the sound switch first, then come from a clip list or a cache filled on
 * first use. InitYinYue has to run before PlayPlayList can find a track, because it fills the
 * playlist.
 */
#include "minigame/audio/FeiJiAudioManager.h"

#include <algorithm>

#include "core/AssetSource.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/YinXiaoPool.h"
#include "core/localStorage.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/ParseWhole.h"
#include "startup/config/StaticDataPool.h"

FeiJiAudioManager* FeiJiAudioManager::instance = nullptr;

FeiJiAudioManager::~FeiJiAudioManager() {
    // Guarded so that destroying an older manager leaves the pointer to a newer one intact.
    if (instance == this) instance = nullptr;
}

void FeiJiAudioManager::OnCreated() {
    instance = this;
    SoundManagerBase::OnCreated();
}

void FeiJiAudioManager::InitYinYue() {
    // Anything but a stored "false" counts as on, including a device where nothing is stored yet.
    open = localStorage::getItem("feijiyinxiaoopen") != "false";
    // Done before the first track starts, so a player who turned sound off hears no music at
    // entry. It also writes the setting back, which stores "true" on a first run.
    ChangeYinXiao(open);
    playList.clear();
    const StaticDataPool* t = StaticDataPool::instance;
    if (t && t->staticFeiJiMusicPool)
        for (const StaticMusicVo* row : t->staticFeiJiMusicPool->GetPlayList()) playList.push_back(*row);
    int id = 0;
    // Text that is no whole number counts as 0, and the next line then replaces an id that is not
    // in the playlist by the first row's.
    if (!plat::ParseWhole(localStorage::getItem("feijibackgroundMusic"), id)) id = 0;
    if (!GetMusicVoInList(id) && !playList.empty()) id = playList.front().id;
    PlayPlayList(id);
}

const StaticMusicVo* FeiJiAudioManager::GetMusicVoInList(int id) const {
    auto row = std::find_if(playList.begin(), playList.end(), [id](const StaticMusicVo& r) { return r.id == id; });
    return row == playList.end() ? nullptr : &*row;
}

// Called directly with a chosen track and by the timeline with the next one. The parameter has to
// hold exactly an int, since the cast accepts no other number type.
void FeiJiAudioManager::PlayPlayList(const EventParam& param) {
    const int* id = std::any_cast<int>(&param);
    if (!id) {
        plat::Log::Error("FeiJiAudioManager.PlayPlayList: the track id is no int");
        return;
    }
    // Repeating is done by the timed call and not by the source, so a loop left on by
    // PlayYinYue(path) has to be turned off.
    if (plat::AudioSource* music = yinyueSource.Get()) music->SetLoop(false);
    const TimeLineCall next(this, &FeiJiAudioManager::PlayPlayList);
    TimeLine* tl = TimeLine::GetInstance();
    // Drops the pending advance first. Otherwise a track picked by hand would be cut off when the
    // previous track's time ran out, and two chains of calls would run side by side.
    if (tl) tl->RemoveTimeEvent(next);
    const StaticMusicVo* found = GetMusicVoInList(*id);
    if (!found) return;
    // A copy, so the row stays valid if a listener of the event below refills playList.
    const StaticMusicVo row = *found;
    Clip clip = AssetSource::LoadClip(kFolder + row.path);
    if (!clip) return;
    // Reached only once the clip has loaded; after a failed load nowPlay and the stored id keep
    // the earlier track.
    nowPlay = row;
    PlayYinYue(clip);
    localStorage::setItem("feijibackgroundMusic", std::to_string(row.id));
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ChangeMusic, EventParam(row));
    int nextId = row.id;
    // The loop setting is read once per track, so a change made during a track counts from the
    // next one started. With ids 3, 5 and 8 and no loop, 3 is followed by 5, and 8 by 3; with the
    // loop on, 5 is followed by 5.
    if (localStorage::getItem("feijibackgroundMusicLoop") != "true") {
        auto at = std::find_if(playList.begin(), playList.end(), [&](const StaticMusicVo& r) { return r.id == row.id; });
        if (at != playList.end()) nextId = (at + 1 == playList.end() ? playList.front() : *(at + 1)).id;
    }
    // A clip of unknown length would start the next track at once, every frame.
    if (clip->length <= 0) {
        plat::Log::Error(kFolder + row.path + ": length unknown, the playlist stops after it");
        return;
    }
    if (tl) tl->AddTimeEvent(next, clip->length, EventParam(nextId), gameObject());
}

void FeiJiAudioManager::PlayYinYue(const Clip& clip) {
    if (plat::AudioSource* music = yinyueSource.Get()) {
        music->SetClip(clip);
        music->Play();
    }
}

void FeiJiAudioManager::PlayYinYue(const std::string& path) {
    // The call is matched by object and method, so this removes the advance booked in
    // PlayPlayList. Left in place, it would replace the looping clip with the next playlist track.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &FeiJiAudioManager::PlayPlayList));
    if (plat::AudioSource* music = yinyueSource.Get()) music->SetLoop(true);
    PlayYinYue(AssetSource::LoadClip("music/" + path));
}

void FeiJiAudioManager::ChangeYinXiao(bool isOpen) {
    open = isOpen;
    if (plat::AudioSource* music = yinyueSource.Get()) music->SetMute(!open);
    localStorage::setItem("feijiyinxiaoopen", open ? "true" : "false");
}

plat::AudioSource* FeiJiAudioManager::PlayYinXiao(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                                  bool controledByConfig) {
    // With controledByConfig false the effect plays even while the switch is off.
    if (!open && controledByConfig) return nullptr;
    Clip clip;
    // A clip is loaded on its first use and kept in clipsAlone; later calls find it there by name
    // and load nothing.
    if (const Clip* known = YinXiaoPool::Named(clipsAlone, yinxiaoName)) clip = *known;
    else if ((clip = AssetSource::LoadClip(kFolder + yinxiaoPath + yinxiaoName))) clipsAlone.push_back(clip);
    if (!clip) {
        YinXiaoPool::LogMissing(yinxiaoName);
        return nullptr;
    }
    return PlayYinXiao(clip);
}

// Picks from clips that are already loaded; unlike the overload above, it loads nothing when the
// name is missing.
plat::AudioSource* FeiJiAudioManager::PlayYinXiao(const std::string& yinxiaoName, const ClipList* list,
                                                  bool controledByConfig) {
    if (!open && controledByConfig) return nullptr;
    const Clip* clip = YinXiaoPool::Named(list ? *list : clips, yinxiaoName);
    if (!clip) {
        YinXiaoPool::LogMissing(yinxiaoName);
        return nullptr;
    }
    return PlayYinXiao(*clip);
}

plat::AudioSource* FeiJiAudioManager::PlayYinXiao(const Clip& clip) { return PlayOnPool(clip, gameObject()); }

plat::AudioSource* FeiJiAudioManager::PlayYinXiaoAroundLower(const std::string& yinxiaoPath,
                                                             const std::string& yinxiaoName, float parcent) {
    // Passes true, so with the switch off there is no source and the other sounds are not lowered.
    plat::AudioSource* s = PlayYinXiao(yinxiaoPath, yinxiaoName, true);
    if (s) LowerAround(s, parcent);
    return s;
}

void FeiJiAudioManager::InitYinXiao(const std::string& path) { LoadYinXiaoList(path, kFolder); }
