#pragma once
#include <string>
#include <vector>

#include "platform/render/RenderBox.h"
#include "platform/runtime/Component.h"

namespace plat {

// One named clip of a clip animation, as a template lists it.
struct AnimationClipInfo {
    std::string name;
    float length = 0;
    bool loop = false;
    void Fields(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("length", length);
        v.Field("loop", loop);
    }
};

// The playing state of one clip.
struct AnimationState {
    std::string name;
    float length = 0;
    bool loop = false;
    float speed = 1;
    double time = 0;
    float weight = 0;
    bool enabled = false; // playing
    float NormalizedTime() const { return length > 0 ? float(time / length) : 0.0f; }

private:
    friend class ClipAnimation;
    float fadeTarget = 0;
    float fadeRate = 0; // weight per second; 0: no fade
};

// A model's clip player, driven by game time: named clips with lengths, play, cross-fade,
// per-clip speed, loop and normalised time. A clip that does not loop stops at its end and
// returns to time 0. Template fields: "clips", "clip" (played when created if
// "playAutomatically").
class ClipAnimation : public Component, public RenderBox {
public:
    PLAT_COMPONENT(ClipAnimation)

    void Fields(FieldVisitor& v) override;

    void AddClip(const std::string& name, float length, bool loop = false);
    bool HasClip(const std::string& name) const;
    const std::vector<AnimationClipInfo>& clips() const { return clips_; }
    // nullptr for a clip it does not have.
    AnimationState* GetState(const std::string& name);
    float ClipLength(const std::string& name) const;

    // Plays the clip alone (from its start unless it is already playing); false when unknown.
    bool Play(const std::string& name);
    bool Play() { return Play(defaultClip_); }
    // Fades the clip in and every other out over fadeLength seconds.
    bool CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;

    void Advance(double delta);
    void OnCreated() override;
    void Update() override;

    const char* BoxKind() const override { return "animation"; }
    std::string BoxName() const override;

private:
    void SyncStates();
    const AnimationState* Find(const std::string& name) const;

    std::vector<AnimationClipInfo> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    std::vector<AnimationState> states_;
};

} // namespace plat
