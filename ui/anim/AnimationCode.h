#pragma once
#include <string>

#include "platform/runtime/Component.h"

namespace plat {
class ClipAnimation;
}

// A small state machine over the clips of a model's clip animation: running, idle, two attacks,
// a hit that returns to what played before it, and death, which hides the model at its end.
// Timed states last their clip's length divided by the speed.
class AnimationCode : public plat::Component {
public:
    PLAT_COMPONENT(AnimationCode)

    static constexpr const char* idle = "Idle";
    static constexpr const char* walk = "Run";
    static constexpr const char* attack = "Attack01";
    static constexpr const char* damage = "Damage";
    static constexpr const char* effect = "Attack02";
    static constexpr const char* dead = "dead";

    void Fields(plat::FieldVisitor& v) override;
    void OnCreated() override;
    void OnEnabled() override;
    void Start() override;
    void Update() override;

    // A clip the model lacks is logged and the current state plays on.
    void ChangeState(const std::string& aType);
    void ChangeSpeed(int iSpeed);
    void Create() { ChangeState(walk); }

    std::string nowState;
    std::string lastState;
    float attackTime = 0;
    float beAttackTime = 0;
    float effectTime = 0;
    float deadTime = 0;
    float waitTime = 2; // how long the current timed state lasts at speed 1
    float lastTime = 0; // game time of the last state change
    int speed = 1;

private:
    plat::ClipAnimation* Clips() const;
};
