#include "platform/render/ClipAnimation.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace plat {

void ClipAnimation::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("clips", clips_);
    v.Field("clip", defaultClip_);
    v.Field("playAutomatically", playAutomatically_);
}

void ClipAnimation::SyncStates() {
    for (auto& c : clips_) {
        if (Find(c.name)) continue;
        AnimationState s;
        s.name = c.name;
        s.length = c.length;
        s.loop = c.loop;
        states_.push_back(s);
    }
}

const AnimationState* ClipAnimation::Find(const std::string& name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void ClipAnimation::AddClip(const std::string& name, float length, bool loop) {
    for (auto& c : clips_)
        if (c.name == name) {
            c.length = length;
            c.loop = loop;
            if (auto* s = GetState(name)) {
                s->length = length;
                s->loop = loop;
            }
            return;
        }
    clips_.push_back({name, length, loop});
    SyncStates();
}

bool ClipAnimation::HasClip(const std::string& name) const {
    for (auto& c : clips_)
        if (c.name == name) return true;
    return false;
}

AnimationState* ClipAnimation::GetState(const std::string& name) {
    SyncStates();
    return const_cast<AnimationState*>(Find(name));
}

float ClipAnimation::ClipLength(const std::string& name) const {
    for (auto& c : clips_)
        if (c.name == name) return c.length;
    return 0;
}

bool ClipAnimation::Play(const std::string& name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Log::Error("animation " + (gameObject() ? gameObject()->name() : std::string()) + ": no clip \"" + name + "\"");
        return false;
    }
    for (auto& s : states_) {
        if (&s == target) continue;
        s.enabled = false;
        s.weight = 0;
        s.time = 0;
        s.fadeRate = 0;
    }
    if (!target->enabled) target->time = 0;
    target->enabled = true;
    target->weight = 1;
    target->fadeTarget = 1;
    target->fadeRate = 0;
    return true;
}

bool ClipAnimation::CrossFade(const std::string& name, float fadeLength) {
    if (!(fadeLength > 0)) return Play(name);
    AnimationState* target = GetState(name);
    if (!target) return Play(name); // logs
    const float rate = 1.0f / fadeLength;
    for (auto& s : states_) {
        if (&s == target || !s.enabled) continue;
        s.fadeTarget = 0;
        s.fadeRate = rate;
    }
    if (!target->enabled) {
        target->time = 0;
        target->weight = 0;
    }
    target->enabled = true;
    target->fadeTarget = 1;
    target->fadeRate = rate;
    return true;
}

void ClipAnimation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.weight = 0;
        s.time = 0;
    }
}

void ClipAnimation::Stop(const std::string& name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
    }
}

bool ClipAnimation::IsPlaying(const std::string& name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

bool ClipAnimation::isPlaying() const {
    for (auto& s : states_)
        if (s.enabled) return true;
    return false;
}

void ClipAnimation::Advance(double delta) {
    if (!(delta > 0) || !std::isfinite(delta)) return;
    for (auto& s : states_) {
        if (!s.enabled) continue;
        s.time += delta * s.speed;
        if (s.fadeRate > 0) {
            const float step = float(delta) * s.fadeRate;
            if (s.weight < s.fadeTarget) s.weight = std::fmin(s.fadeTarget, s.weight + step);
            else s.weight = std::fmax(s.fadeTarget, s.weight - step);
            if (s.weight == s.fadeTarget) s.fadeRate = 0;
            if (s.fadeTarget == 0 && s.weight == 0) {
                s.enabled = false;
                s.time = 0;
                continue;
            }
        }
        if (!s.loop && s.length >= 0 && s.time >= s.length) {
            s.enabled = false;
            s.weight = 0;
            s.time = 0;
        }
    }
}

void ClipAnimation::OnCreated() {
    SyncStates();
    if (playAutomatically_ && !defaultClip_.empty() && !isPlaying()) Play(defaultClip_);
}

void ClipAnimation::Update() {
    if (Runtime* rt = gameObject()->runtime()) Advance(rt->clock().deltaTime);
}

std::string ClipAnimation::BoxName() const {
    const AnimationState* best = nullptr;
    for (auto& s : states_)
        if (s.enabled && (!best || s.weight > best->weight)) best = &s;
    return best ? best->name : std::string();
}

} // namespace plat
