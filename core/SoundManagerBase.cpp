/*
 * Drives the one music source directly and passes the shared yinxiaoSource list to YinXiaoPool for
 * work on effects. SetValue stores the overall volume, while SetVolume and LowerAround change the
 * effect sources and leave the field alone. LowerAround queues SetVolume on TimeLine as its
 * delayed restore; StopClip and OnDestroyed take it off again.
 */
#include "core/SoundManagerBase.h"

#include "core/AssetSource.h"
#include "core/TimeLine.h"
#include "core/YinXiaoPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

void SoundManagerBase::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("yinyueSource", yinyueSource);
    v.Field("yinxiaoSource", yinxiaoSource);
    v.Field("maxYinXiaoCount", maxYinXiaoCount);
    v.AssetField("backgroundMusic", backgroundMusicPath_);
    v.Field("volume", volume);
}

void SoundManagerBase::OnCreated() {
    if (!backgroundMusic && !backgroundMusicPath_.empty()) backgroundMusic = AssetSource::LoadClip(backgroundMusicPath_);
}

void SoundManagerBase::Start() {
    if (plat::AudioSource* music = yinyueSource.Get()) {
        music->SetPitch(1);
        music->SetLoop(false);
    }
    // Sets the field, the music and the effects together, so a volume held before Start gives way
    // to 1.
    SetValue(1);
}

void SoundManagerBase::OnDestroyed() {
    // Removal goes by owner, so calls that other components queued under the same game object go
    // too.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(gameObject());
}

void SoundManagerBase::SetValue(float num) {
    volume = num;
    if (plat::AudioSource* music = yinyueSource.Get()) music->SetVolume(num);
    YinXiaoPool::SetVolume(yinxiaoSource, num);
}

void SoundManagerBase::ResetYinYue() {
    if (plat::AudioSource* music = yinyueSource.Get()) {
        music->SetClip(backgroundMusic);
        music->Play();
    }
}

void SoundManagerBase::StopClip(const Clip& clip) {
    YinXiaoPool::StopClip(yinxiaoSource, clip);
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(TimeLineCall(this, &SoundManagerBase::SetVolume));
}

void SoundManagerBase::SetVolume(const EventParam& param) {
    float v = 0;
    // any_cast matches the exact type: 1.0f and 1.0 are accepted, while an int 1 is logged and
    // changes nothing.
    if (const float* f = std::any_cast<float>(&param)) v = *f;
    else if (const double* d = std::any_cast<double>(&param)) v = float(*d);
    else {
        plat::Log::Error(std::string(TypeName()) + ".SetVolume: the volume is no number");
        return;
    }
    YinXiaoPool::SetVolume(yinxiaoSource, v);
}

void SoundManagerBase::RemoveAudioClips(const ClipList& list) { YinXiaoPool::RemoveClips(yinxiaoSource, list); }

void SoundManagerBase::StopAllYinXiao() { YinXiaoPool::StopAll(yinxiaoSource); }

void SoundManagerBase::LoadYinXiaoList(const std::string& path, const std::string& folder) {
    // Cleared before the read, so a missing text leaves the list empty. Clips that fail to load
    // are skipped, so an index need not match its line.
    clips.clear();
    const std::optional<std::string> text = AssetSource::LoadText(path);
    if (!text) return;
    for (const std::string& line : YinXiaoPool::ListLines(*text))
        if (Clip c = AssetSource::LoadClip(folder + line)) clips.push_back(std::move(c));
}

plat::AudioSource* SoundManagerBase::PlayOnPool(const Clip& clip, plat::GameObject* parent) {
    return YinXiaoPool::Play(yinxiaoSource, maxYinXiaoCount, volume, parent, clip, TypeName());
}

void SoundManagerBase::LowerAround(plat::AudioSource* playing, float parcent) {
    YinXiaoPool::SetVolume(yinxiaoSource, parcent);
    // A 2.5 second clip puts the restore 2.5 seconds of game time ahead; without a clip the delay
    // is 0 and the next TimeLine pass runs it.
    const plat::AudioClip* clip = playing ? playing->clip() : nullptr;
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &SoundManagerBase::SetVolume), clip ? clip->length : 0.0f, EventParam(1.0f),
                         gameObject());
}
