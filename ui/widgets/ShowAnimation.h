#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"

namespace plat {
class ClipAnimation;
} // namespace plat

// Plays a row of clips of the object's clip animation once each, from the start index on; the
// last clip then repeats.
class ShowAnimation : public plat::Component {
public:
    PLAT_COMPONENT(ShowAnimation)

    void Fields(plat::FieldVisitor& v) override;
    // True while that clip plays and has not reached its end.
    bool AnimationStillPlaying(const std::string& animationName);

    std::vector<std::string> animations;
    int index = 0;
    std::string nowState;

protected:
    void OnCreated() override;
    void Update() override;

private:
    void PlayCurrent();
    plat::ClipAnimation* Anim() const;
    bool bad_ = false;
};
