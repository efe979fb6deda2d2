#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"

namespace plat {

// One bone of a posed skeleton: its local transform and, after UpdateWorldTransform, its world
// transform in skeleton space (the player's object space).
struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1; // local
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0; // world, column vectors (a c) (b d)

    // Rotation of the bone's x axis in skeleton space, degrees.
    float WorldRotationX() const;
    float WorldScaleX() const;
    float WorldScaleY() const;
};

// The bones of one skeleton instance, set up from its data.
class SkeletonPose {
public:
    void Reset(const SkeletonData* data);
    void SetToSetupPose();
    // Parents before children, as the data lists them.
    void UpdateWorldTransform();
    Bone* FindBone(std::string_view name);
    const std::vector<Bone>& bones() const { return bones_; }

private:
    std::vector<Bone> bones_;
};

// Walks an animation's time from `from` to `to` (seconds, from <= to): calls onEvent for every
// timed event passed and onCycleEnd whenever the end of the animation (of a cycle, when
// looping) is reached. `fresh` counts events lying exactly at `from` (the entry just began).
// Zero-length animations never loop: they end once.
template <class OnEvent, class OnCycleEnd>
void WalkAnimation(const AnimationData& anim, double from, double to, bool loop, bool fresh,
                   OnEvent&& onEvent, OnCycleEnd&& onCycleEnd);

} // namespace plat

#include "platform/anim/SkeletonPoseWalk.inl"
