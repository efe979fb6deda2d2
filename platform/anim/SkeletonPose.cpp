/*
 * Turns bone setup values into world matrices by composing each local transform with its parent's.
 * Reset does the whole job; after later edits to local values, UpdateWorldTransform must run again
 * before world values are read. Bones point into the SkeletonData, which must outlive the pose.
 */
#include "platform/anim/SkeletonPose.h"

#include <cmath>

namespace plat {

float Bone::WorldRotationX() const { return std::atan2(c, a) / kDeg2Rad; }
// The length of a matrix column, so a mirrored bone still reports a scale that is not negative.
float Bone::WorldScaleX() const { return std::sqrt(a * a + c * c); }
float Bone::WorldScaleY() const { return std::sqrt(b * b + d * d); }

void SkeletonPose::Reset(const SkeletonData* data) {
    bones_.clear();
    if (!data) return;
    bones_.reserve(data->bones.size());
    for (const BoneData& bd : data->bones) {
        Bone b;
        b.data = &bd;
        b.parent = bd.parent;
        bones_.push_back(b);
    }
    SetToSetupPose();
    UpdateWorldTransform();
}

void SkeletonPose::SetToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void SkeletonPose::UpdateWorldTransform() {
    for (Bone& b : bones_) {
        const float r = b.rotation * kDeg2Rad;
        const float la = std::cos(r) * b.scaleX, lb = -std::sin(r) * b.scaleY;
        const float lc = std::sin(r) * b.scaleX, ld = std::cos(r) * b.scaleY;
        if (b.parent < 0) {
            b.a = la; b.b = lb; b.c = lc; b.d = ld;
            b.worldX = b.x;
            b.worldY = b.y;
            continue;
        }
        // The parent's matrix must already be from this pass, so its index has to be lower. Under
        // an unscaled parent turned 90 degrees, a child at x = 10, y = 0 lands at the parent's
        // worldY + 10.
        const Bone& p = bones_[size_t(b.parent)];
        b.worldX = p.a * b.x + p.b * b.y + p.worldX;
        b.worldY = p.c * b.x + p.d * b.y + p.worldY;
        b.a = p.a * la + p.b * lc;
        b.b = p.a * lb + p.b * ld;
        b.c = p.c * la + p.d * lc;
        b.d = p.c * lb + p.d * ld;
    }
}

// The pointer leads into bones_, so the next Reset invalidates it.
Bone* SkeletonPose::FindBone(std::string_view name) {
    for (Bone& b : bones_)
        if (b.data->name == name) return &b;
    return nullptr;
}

} // namespace plat
