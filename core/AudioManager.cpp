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
    return ec == std::errc() && end == text.data() + text.size() ? id : 0;
}

void LogMissing(const std::string& name) { plat::Log::Error("音源:" + name + " 不存在"); }

const AudioManager::Clip* Named(const AudioManager::ClipList& list, const std::string& name) {
    for (const auto& c : list)
        if (c && c->name == name) return &c;
    return nullptr;
}
} // namespace

AudioManager::~AudioManager() {
    if (instance == this) instance = nullptr;
}

void AudioManager::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("yinyueSource", yinyueSource);
    v.Field("yinxiaoSource", yinxiaoSource);
    v.Field("maxYinXiaoCount", maxYinXiaoCount);
    v.AssetField("backgroundMusic", backgroundMusicPath_);
    v.Field("volume", volume);
}

void AudioManager::OnCreated() {
    instance = this;
    if (!backgroundMusic && !backgroundMusicPath_.empty()) backgroundMusic = AssetSource::LoadClip(backgroundMusicPath_);
}

void AudioManager::Start() {
    if (plat::AudioSource* music = yinyueSource.Get()) {
        music->SetPitch(1);
        music->SetLoop(false);
    }
    SetValue(1);
}

void AudioManager::OnDestroyed() {
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
}

void AudioManager::SetValue(float num) {
    volume = num;
    if (plat::AudioSource* music = yinyueSource.Get()) music->SetVolume(num);
    for (auto& ch : yinxiaoSource)
        if (plat::AudioSource* s = ch.Get()) s->SetVolume(num);
}

void AudioManager::InitYinYue() {
    playList = playListSource ? playListSource() : std::vector<Track>();
    PlayPlayList(StoredTrackId());
}

void AudioManager::PlayPlayList(const EventParam& param) {
    const int* id = std::any_cast<int>(&param);
    if (!id) {
        plat::Log::Error("AudioManager.PlayPlayList: the track id is no int");
        return;
    }
    plat::AudioSource* music = yinyueSource.Get();
    if (music) music->SetLoop(false);
    const TimeLineCall next(this, &AudioManager::PlayPlayList);
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(next);

    auto row = std::find_if(playList.begin(), playList.end(), [&](const Track& t) { return t.id == *id; });
    if (row == playList.end()) return;
    const Track track = *row;
    int nextId = track.id;
    if (localStorage::getItem("backgroundMusicLoop") != "true")
        nextId = (row + 1 == playList.end() ? playList.front() : *(row + 1)).id;
    Clip clip = AssetSource::LoadClip("music/" + track.path);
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

void AudioManager::ResetYinYue() {
    if (plat::AudioSource* music = yinyueSource.Get()) {
        music->SetClip(backgroundMusic);
        music->Play();
    }
}

void AudioManager::SetLoop(bool) {}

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

void AudioManager::InitYinXiao(const std::string& path) {
    clips.clear();
    const std::optional<std::string> text = AssetSource::LoadText(path);
    if (!text) return;
    size_t from = text->find("\r\n"); // the first line is a heading
    while (from != std::string::npos) {
        from += 2;
        const size_t at = text->find("\r\n", from);
        std::string line = text->substr(from, at == std::string::npos ? std::string::npos : at - from);
        std::erase(line, '\r');
        if (!line.empty())
            if (Clip c = AssetSource::LoadClip("music/" + line)) clips.push_back(std::move(c));
        from = at;
    }
}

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
    if (!enabled() || !clip) return nullptr;
    DropDeadChannels();
    for (size_t i = 0; i < yinxiaoSource.size(); ++i)
        if (!yinxiaoSource[i]->isPlaying()) return Restart(i, clip);
    if (int(yinxiaoSource.size()) < maxYinXiaoCount) {
        if (plat::AudioSource* fresh = NewChannel()) {
            fresh->SetClip(clip);
            fresh->Play();
            return fresh;
        }
    }
    return yinxiaoSource.empty() ? nullptr : Restart(0, clip);
}

plat::AudioSource* AudioManager::Restart(size_t channel, const Clip& clip) {
    plat::Ref<plat::AudioSource> ref = yinxiaoSource[channel];
    yinxiaoSource.erase(yinxiaoSource.begin() + long(channel));
    plat::AudioSource* s = ref.Get();
    s->SetClip(clip);
    s->Play(); // from the start, cutting off what it played
    yinxiaoSource.push_back(ref);
    return s;
}

plat::AudioSource* AudioManager::NewChannel() {
    if (yinxiaoSource.empty()) {
        plat::Log::Error("AudioManager: no effect channel to copy");
        return nullptr;
    }
    plat::GameObject* first = yinxiaoSource.front()->gameObject();
    plat::GameObject* root = GameMain::instance ? GameMain::instance->gameObject() : nullptr;
    plat::Runtime* rt = first->runtime() ? first->runtime() : plat::Runtime::Current();
    if (!rt) return nullptr;
    plat::GameObject* copy = rt->Instantiate(*first, root);
    auto* s = copy->GetComponent<plat::AudioSource>();
    if (!s) {
        rt->Destroy(copy);
        return nullptr;
    }
    s->SetVolume(volume);
    s->Stop();
    yinxiaoSource.emplace_back(s);
    copy->SetName("yinxiaoAudioSource" + std::to_string(yinxiaoSource.size()));
    return s;
}

void AudioManager::DropDeadChannels() {
    std::erase_if(yinxiaoSource, [](const plat::Ref<plat::AudioSource>& r) { return !r.Get(); });
}

plat::AudioSource* AudioManager::PlayYinXiaoAroundLower(const std::string& yinxiaoPath, const std::string& yinxiaoName,
                                                        float parcent) {
    plat::AudioSource* s = PlayYinXiao(yinxiaoPath, yinxiaoName, true);
    if (!s) return nullptr;
    SetVolume(parcent);
    const plat::AudioClip* clip = s->clip();
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &AudioManager::SetVolume), clip ? clip->length : 0.0f, EventParam(1.0f),
                         gameObject());
    return s;
}

void AudioManager::StopClip(const Clip& clip) {
    for (auto& ch : yinxiaoSource)
        if (plat::AudioSource* s = ch.Get()) {
            if (clip && s->clipShared() == clip) s->Stop();
            s->SetVolume(1);
        }
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &AudioManager::SetVolume));
}

void AudioManager::SetVolume(const EventParam& param) {
    float v = 0;
    if (const float* f = std::any_cast<float>(&param)) v = *f;
    else if (const double* d = std::any_cast<double>(&param)) v = float(*d);
    else {
        plat::Log::Error("AudioManager.SetVolume: the volume is no number");
        return;
    }
    for (auto& ch : yinxiaoSource)
        if (plat::AudioSource* s = ch.Get()) s->SetVolume(v);
}

void AudioManager::RemoveAudioClips(const ClipList& list) {
    for (auto& ch : yinxiaoSource)
        if (plat::AudioSource* s = ch.Get())
            if (auto c = s->clipShared(); c && std::find(list.begin(), list.end(), c) != list.end()) s->SetClip(nullptr);
}

void AudioManager::StopAllYinXiao() {
    for (auto& ch : yinxiaoSource)
        if (plat::AudioSource* s = ch.Get()) s->Stop();
}
