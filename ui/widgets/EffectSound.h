#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class AudioSource;
} // namespace plat

// Plays one clip after delayTime seconds and again every playDelayTime seconds, playTimes
// times in all (rounded up; once for 1 or less), when sound effects are on.
class EffectSound : public plat::Component {
public:
    PLAT_COMPONENT(EffectSound)

    // A template asking for more plays than this is cut to it, so the schedule stays bounded.
    static constexpr int kMaxPlays = 1000;

    void Fields(plat::FieldVisitor& v) override;
    void PlaySound(const EventParam& obj);

    // Clip asset path.
    std::string audioClip;
    float delayTime = 0;
    float playTimes = 0;
    float playDelayTime = 0;
    plat::Ref<plat::AudioSource> audioSource;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
