#pragma once
#include "platform/runtime/Component.h"

namespace plat {
class ClipAnimation;
}

enum class ANIMATION_TYPE { NONE = 0, IDLE = 1, WALK = 2, RUN = 3, ATTACK = 4, EFFECT = 5, QINA = 6 };

// Cycles a 3-D model's clips for the artists: run, walk, "qinna_a", run, ... every waitTime
// seconds of game time; A, S and W (on release) switch to run, walk and "qinna_a" by hand.
// The model's clip animation is on this object or below it.
class TestChangeAnimation : public plat::Component {
public:
    PLAT_COMPONENT(TestChangeAnimation)

    ANIMATION_TYPE nowType = ANIMATION_TYPE::NONE;
    ANIMATION_TYPE needType = ANIMATION_TYPE::RUN;
    float waitTime = 2;
    float lastTime = 0;

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    plat::ClipAnimation* Anim() const;
};
