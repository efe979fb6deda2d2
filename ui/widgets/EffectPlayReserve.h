#pragma once
#include <vector>

#include "platform/runtime/Component.h"

namespace plat {
class ParticleSystem;
} // namespace plat

// Plays the particle systems under its object backwards, from startTime seconds down to 0:
// every frame each system is simulated afresh to a slightly earlier time. With loop it starts
// again from startTime; without, it stays empty.
class EffectPlayReserve : public plat::Component {
public:
    PLAT_COMPONENT(EffectPlayReserve)

    void Fields(plat::FieldVisitor& v) override;

    // Collects the active systems of the object and its children, the object's own first.
    void Initialize();

    std::vector<plat::Ref<plat::ParticleSystem>> particleSystems;
    // Per system: how far it has gone back from startTime (zero or negative).
    std::vector<float> simulationTimes;
    float startTime = 2;
    float simulationSpeedScale = 1;
    bool loop = true;

protected:
    void OnEnabled() override;
    void Update() override;

private:
    bool initialized_ = false;
};
