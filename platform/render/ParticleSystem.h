#pragma once
#include <string>
#include <vector>

#include "platform/render/RenderBox.h"
#include "platform/runtime/Component.h"

namespace plat {

// The state of a particle emitter, without drawing: particles are born at `emissionRate` per
// second from `startDelay` on (for `duration` seconds, or for ever when looping) and live
// `startLifetime` seconds. Driven by game time (unscaled time when asked), times the
// simulation speed. "withChildren" reaches the emitters of every descendant, inactive ones
// included. Template fields are the public members below, by their names.
class ParticleSystem : public Component, public RenderBox {
public:
    PLAT_COMPONENT(ParticleSystem)

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    float startRotation = 0; // degrees
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool useAutoRandomSeed = true;
    float emissionRate = 10;
    int maxParticles = 1000;

    void Fields(FieldVisitor& v) override;

    // From stopped: starts over (time 0); from paused: goes on.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Emission ends; the particles alive age out unless cleared too.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Fast-forwards by t seconds (from time 0 with restart), in fixed steps when asked, and
    // leaves the emitter paused there.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return state_ == State::Playing && emitting_; }
    int particleCount() const { return int(births_.size()); }
    // Seconds since the emitter (re)started, within the current loop when looping.
    float time() const;

    void OnCreated() override;
    void Update() override;

    const char* BoxKind() const override { return "particles"; }
    std::string BoxName() const override;
    Vec2 BoxSize() const override { return {startSize, startSize}; }

private:
    enum class State { Stopped, Playing, Paused };
    void Restart();
    void Step(double dt);

    State state_ = State::Stopped;
    bool emitting_ = false;
    double time_ = 0;
    long emitted_ = 0;
    std::vector<double> births_; // emitter time of each live particle's birth
};

} // namespace plat
