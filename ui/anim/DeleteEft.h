#pragma once
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"

namespace plat {
class GameObject;
class ParticleSystem;
} // namespace plat

// Destroys an effect after its lifetime; a flying effect can fit that lifetime, and its
// particles, to the distance it flies.
class DeleteEft : public plat::Component {
public:
    PLAT_COMPONENT(DeleteEft)

    // A flight covers this many units per second.
    static constexpr float kFlightSpeed = 100;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnDestroyed() override;

    void DestroyThis(const EventParam& obj);
    void ResetDeleteTime();
    void ChangeDeleteTime(float deleteTime1);
    // The lifetime of a flight from one to the other; the pending timer keeps its time.
    void ChangeTime(const plat::GameObject* attack, const plat::GameObject* beAttack);
    // Particles live for the share of their lifetime that fits the flight.
    void ChangeMoveTime();
    void ChangeWaitTime(float delayTime);

    float deleteTime = 0;
    std::vector<plat::Ref<plat::ParticleSystem>> particles;

private:
    void Arm();
};
