#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class AudioClip;
class AudioSource;
} // namespace plat

// What the game's two sound managers share (the main game's and the aeroplane mini-game's):
// a music source, the pool of effect sources (YinXiaoPool), the template's background clip, the
// overall volume and the effect operations that do not depend on a switch.
class SoundManagerBase : public plat::Component {
public:
    PLAT_COMPONENT_BASE(SoundManagerBase)

    using Clip = std::shared_ptr<const plat::AudioClip>;
    using ClipList = std::vector<Clip>;

    void Fields(plat::FieldVisitor& v) override;

    // The music source's and every effect source's volume.
    void SetValue(float num);
    void ResetYinYue();
    // Stops the effect sources playing `clip`, every source back at full volume.
    void StopClip(const Clip& clip);
    // `volume` is a float; also the delayed volume restore.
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

protected:
    // Loads the template's background clip.
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override;

    // `clips` from an effect-list text (a heading line, then one clip name a line under `folder`).
    void LoadYinXiaoList(const std::string& path, const std::string& folder);
    // An effect on the pool; new sources go under `parent`.
    plat::AudioSource* PlayOnPool(const Clip& clip, plat::GameObject* parent);
    // Every effect source at `parcent` until `playing`'s clip has ended.
    void LowerAround(plat::AudioSource* playing, float parcent);

private:
    std::string backgroundMusicPath_;
};
