#pragma once
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class AudioSource;
} // namespace plat

// After delayTime seconds plays one clip picked at random (when sound effects are on), then
// removes its object.
class EffectRandomSound : public plat::Component {
public:
    PLAT_COMPONENT(EffectRandomSound)

    void Fields(plat::FieldVisitor& v) override;
    void PlaySound(const EventParam& obj);

    // Clip asset paths.
    std::vector<std::string> audioClip;
    int delayTime = 0;
    plat::Ref<plat::AudioSource> audioSource;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
