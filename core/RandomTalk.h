#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"

namespace plat {
class AudioClip;
class AudioSource;
} // namespace plat

// A talking scene object: plays one of its voice clips at random.
class RandomTalk : public plat::Component {
public:
    PLAT_COMPONENT(RandomTalk)

    void Fields(plat::FieldVisitor& v) override;

    // Follows the sound-effect switch; makes the object's audio source on first use.
    void PlaySound();

    std::vector<std::shared_ptr<const plat::AudioClip>> audioClip;
    plat::Ref<plat::AudioSource> audioSource;

private:
    // The template's "audioClip": clip asset paths, loaded into audioClip when they change.
    std::vector<std::string> audioClipPaths_;
    std::vector<std::string> loadedPaths_;
};
