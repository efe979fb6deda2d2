/*
 * Shows particle effects in reverse by clearing them each frame and simulating them again up to an
 * earlier moment. Enabling collects the systems once and rewinds their times to zero; Update then
 * lowers each time and replays its system to startTime plus that value. Each system keeps its own
 * time, so systems with different speeds reach the beginning on different frames.
 */
#include "ui/widgets/EffectPlayReserve.h"

#include <algorithm>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

void EffectPlayReserve::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("particleSystems", particleSystems);
    v.Field("simulationTimes", simulationTimes);
    v.Field("startTime", startTime);
    v.Field("simulationSpeedScale", simulationSpeedScale);
    v.Field("loop", loop);
}

// Takes the active systems as they are at this moment, with one zeroed time for each. It runs by
// itself on the first enable only, so systems added later need another call.
void EffectPlayReserve::Initialize() {
    particleSystems.clear();
    for (plat::ParticleSystem* ps : gameObject()->GetComponentsInChildren<plat::ParticleSystem>(false))
        particleSystems.emplace_back(ps);
    simulationTimes.assign(particleSystems.size(), 0.0f);
    initialized_ = true;
}

// Each enable starts again from startTime, even after a run without loop has ended.
void EffectPlayReserve::OnEnabled() {
    if (!initialized_) Initialize();
    std::fill(simulationTimes.begin(), simulationTimes.end(), 0.0f);
    if (!particleSystems.empty())
        if (plat::ParticleSystem* first = particleSystems.front().Get()) first->Simulate(startTime, true, false, true);
}

void EffectPlayReserve::Update() {
    plat::Runtime* rt = gameObject()->runtime();
    if (!rt || particleSystems.empty()) return;
    // A template may list systems and times of different lengths.
    if (simulationTimes.size() != particleSystems.size()) simulationTimes.resize(particleSystems.size(), 0.0f);
    // Clears last frame's particles, including those of the child systems, before any system is
    // simulated again.
    if (plat::ParticleSystem* first = particleSystems.front().Get()) first->Stop(true, true);
    const plat::Clock& clock = rt->clock();
    for (size_t i = particleSystems.size(); i-- > 0;) {
        plat::ParticleSystem* ps = particleSystems[i].Get();
        if (!ps) continue;
        // Every frame has to grow the same particles again, so the seed may not change.
        const bool seeded = ps->useAutoRandomSeed;
        ps->useAutoRandomSeed = false;
        ps->Play(false);
        const double dt = ps->useUnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
        // With startTime 2, speeds of 1 and a frame of 0.1 seconds, the value goes from 0 to -0.1
        // and the system is simulated to 1.9 seconds, then to 1.8 on the next frame.
        simulationTimes[i] -= float(dt) * ps->simulationSpeed * simulationSpeedScale;
        const float t = startTime + simulationTimes[i];
        ps->Simulate(t, false, false, true);
        ps->useAutoRandomSeed = seeded;
        if (t < 0) {
            if (loop) {
                // The next frame counts down from startTime again; the small overshoot below zero
                // is dropped.
                simulationTimes[i] = 0;
            } else {
                ps->Play(false);
                // Stops and clears this system alone. The time keeps falling below zero, so later
                // frames end here too and the system stays empty.
                ps->Stop(false, true);
            }
        }
    }
}
