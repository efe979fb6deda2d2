#pragma once
#include <string>
#include <vector>

#include "platform/runtime/Component.h"

namespace plat {
class SkeletonPlayer;
struct TrackEntry;
} // namespace plat

// One step of a SpineAnimQueue: an animation of the skeleton's data, played once to its end or
// looped for stopTime seconds.
struct SpineAnimRefT {
    std::string anim;
    bool playEnd = true;
    float stopTime = 0;
    void Fields(plat::FieldVisitor& v) {
        v.Field("anim", anim);
        v.Field("playEnd", playEnd);
        v.Field("stopTime", stopTime);
    }
};

// Plays a list of skeletal animations one after the other on track 0, once through, then
// destroys its object (or leaves the last animation running).
class SpineAnimQueue : public plat::Component {
public:
    PLAT_COMPONENT(SpineAnimQueue)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    // Plays entry nowIndex and moves on; past the last entry, ends the queue.
    void Play();

    plat::Ref<plat::SkeletonPlayer> skeleton;
    std::vector<SpineAnimRefT> anims;
    bool destroyEnd = true;
    int nowIndex = 0;
    double targetTime = 0; // game time at which a looping entry ends; 0: none

private:
    void StopListening();

    int listener_ = -1;
    const plat::TrackEntry* waiting_ = nullptr; // the entry whose end moves the queue on
};
