/*
 * Simulates emitters as a list of birth times on each emitter's own clock, with no particle
 * objects. Play, Pause, Stop, Clear, Simulate and IsAlive go through one walk that applies a small
 * action to one emitter or to a whole tree. Time moves only in Step, which Update calls with the
 * scaled frame time and Simulate calls directly; Step adds births, drops the dead, then decides
 * whether emission and playing are over.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"

namespace plat {

void ParticleSystem::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("playOnAwake", playOnAwake);
    v.Field("startDelay", startDelay);
    v.Field("startLifetime", startLifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startRotation", startRotation);
    v.Field("simulationSpeed", simulationSpeed);
    v.Field("useUnscaledTime", useUnscaledTime);
    v.Field("useAutoRandomSeed", useAutoRandomSeed);
    v.Field("emissionRate", emissionRate);
    v.Field("maxParticles", maxParticles);
}

namespace {

// Every emitter of the object and its descendants (inactive included), in hierarchy order,
// without building a list: effects call these every frame.
template <class F>
void EachInTree(const GameObject& go, F& f) {
    for (auto& c : go.components())
        if (!c->IsDestroying())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) f(ps);
    for (auto& ch : go.children()) EachInTree(*ch, f);
}

// With children, the walk starts at the object itself, so it also reaches other emitters on that
// same object; without them, only self is touched. The const_cast lets the const IsAlive share
// this walk, and its action only reads.
template <class F>
void ForSystems(const ParticleSystem* self, bool withChildren, F&& f) {
    if (!withChildren || !self->gameObject()) {
        f(const_cast<ParticleSystem*>(self));
        return;
    }
    EachInTree(*self->gameObject(), f);
}

} // namespace

void ParticleSystem::Restart() {
    time_ = 0;
    emitted_ = 0;
    emitting_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem* ps) {
        if (ps->state_ == State::Stopped) ps->Restart();
        ps->state_ = State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem* ps) {
        // A stopped emitter stays stopped here; marking it paused would make a later Play go on
        // instead of starting over.
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSystems(this, withChildren, [clear](ParticleSystem* ps) {
        ps->state_ = State::Stopped;
        ps->emitting_ = false;
        if (clear) ps->births_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(this, withChildren, [](ParticleSystem* ps) { ps->births_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    constexpr double kFixedStep = 0.02;
    ForSystems(this, withChildren, [&](ParticleSystem* ps) {
        if (restart) {
            ps->births_.clear();
            ps->Restart();
        } else if (ps->state_ == State::Stopped) {
            ps->Restart();
        }
        // Set before stepping: Step moves only a Playing emitter to Stopped, so this one stays
        // paused even if its run ends during the steps, and Update then leaves it alone.
        ps->state_ = State::Paused;
        // NaN, infinite and negative times become 0, so the loop below always ends.
        double left = std::isfinite(t) && t > 0 ? t : 0;
        if (!fixedTimeStep) {
            ps->Step(left);
            return;
        }
        // 0.05 seconds runs as 0.02, 0.02 and about 0.01; the small threshold keeps a rounding
        // remainder from costing one more step.
        while (left > 1e-9) {
            const double dt = std::min(kFixedStep, left);
            ps->Step(dt);
            left -= dt;
        }
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    // isEmitting needs Playing, so a paused emitter counts as alive only through the particles it
    // still holds.
    ForSystems(this, withChildren, [&](ParticleSystem* ps) { alive = alive || ps->isEmitting() || !ps->births_.empty(); });
    return alive;
}

float ParticleSystem::time() const {
    // With duration 5 and 12 seconds on the clock, a looping emitter reports 2 and any other
    // reports 5.
    if (looping && duration > 0) return float(std::fmod(time_, double(duration)));
    return float(std::min(time_, double(duration)));
}

void ParticleSystem::Step(double dt) {
    if (dt <= 0) return;
    const double t1 = time_ + dt;
    if (emitting_ && emissionRate > 0) {
        const double end = looping ? INFINITY : double(startDelay) + duration;
        // Births that would be dead by t1 are skipped in one jump, so a long step stays cheap.
        const double firstAlive = t1 - double(startLifetime) - double(startDelay);
        // At rate 10, lifetime 5 and no delay, a step from 0 to 20 gives firstAlive 15 and jumps
        // to birth 150. The jump only goes forward, so births already counted are not repeated.
        if (firstAlive > 0) {
            const double k = std::floor(firstAlive * emissionRate);
            if (k > double(emitted_) && k < 1e15) emitted_ = long(k);
        }
        for (;;) {
            // Each birth time comes from the running count, not from the frame, so frame length
            // does not shift it. A birth falling exactly on t1 waits for the next step.
            const double birth = double(startDelay) + double(emitted_) / emissionRate;
            if (birth >= t1 || birth >= end) break;
            // Counted even when maxParticles refuses the particle: that birth is lost, not
            // postponed.
            ++emitted_;
            if (int(births_.size()) < maxParticles && t1 - birth < startLifetime) births_.push_back(birth);
        }
    }
    time_ = t1;
    std::erase_if(births_, [&](double b) { return t1 - b >= startLifetime; });
    if (emitting_ && !looping && t1 >= double(startDelay) + duration) emitting_ = false;
    // Comes after the removal and the end of emission, so the step that drops the last particle
    // also stops the emitter. With duration 5, lifetime 5, rate 10 and no delay, the last birth is
    // at 4.9 and the stop comes at about 9.9.
    if (state_ == State::Playing && !emitting_ && births_.empty()) state_ = State::Stopped;
}

void ParticleSystem::OnCreated() {
    if (playOnAwake && state_ == State::Stopped) {
        Restart();
        state_ = State::Playing;
    }
}

void ParticleSystem::Update() {
    Runtime* rt = gameObject()->runtime();
    if (!rt) return;
    const double dt = (useUnscaledTime ? rt->clock().unscaledDeltaTime : rt->clock().deltaTime) * simulationSpeed;
    // A stopped emitter still ages the particles it left.
    if (state_ == State::Playing || (state_ == State::Stopped && !births_.empty())) Step(dt);
}

std::string ParticleSystem::BoxName() const {
    return (gameObject() ? gameObject()->name() : std::string()) + " x" + std::to_string(particleCount());
}

} // namespace plat
