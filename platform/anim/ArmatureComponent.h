#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/anim/NoticeQueue.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/render/RenderBox.h"
#include "platform/runtime/Component.h"

namespace plat {

enum class ArmatureEventType : int { Start, LoopComplete, Complete, FrameEvent };

struct ArmatureEvent {
    ArmatureEventType type = ArmatureEventType::Start;
    std::string animationName;
    const EventData* frameEvent = nullptr; // FrameEvent only
};

// A DragonBones-like armature built by ArmatureFactory: one animation at a time, played a
// number of times (-1: the data's own count, 0: endless, n: n times), driven by game time times
// its time scale. The armature keeps its data alive even after the factory dropped it. Its
// drawing (materials, render queue) is the Renderer the factory puts beside it.
class ArmatureComponent : public Component, public RenderBox {
public:
    PLAT_COMPONENT(ArmatureComponent)
    using Handler = std::function<void(const ArmatureEvent&)>;

    void Fields(FieldVisitor& v) override;

    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }
    const std::string& armatureName() const { return armatureName_; }

    // Plays the animation from its start; an empty name plays the last one (else the first).
    // False, logged, for an animation the data lacks.
    bool Play(const std::string& name = "", int playTimes = -1);
    // Freezes where it is; Play starts again.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isCompleted() const { return completed_; }
    const std::string& lastAnimationName() const { return lastAnimation_; }
    double currentTime() const { return time_; }
    int currentPlayTimes() const { return loops_; }
    // The count in force: 0 endless, else n.
    int playTimes() const { return playTimes_; }
    float timeScale = 1;

    int AddEventListener(ArmatureEventType type, Handler fn, ObjRef owner = {});
    void RemoveEventListener(int id) { notes_.Remove(id); }

    Bone* FindBone(const std::string& name) { return pose_.FindBone(name); }
    SkeletonPose& pose() { return pose_; }

    void Advance(double delta);
    // A clone (which copies the name only) finds its data in the factory again.
    void OnCreated() override;
    void Update() override;

    const char* BoxKind() const override { return "armature"; }
    std::string BoxName() const override { return lastAnimation_.empty() ? armatureName_ : lastAnimation_; }
    Vec2 BoxSize() const override { return data_ ? data_->size : Vec2{}; }
    std::string BoxSource() const override { return data_ ? data_->source : std::string(); }

private:
    void Post(ArmatureEventType type, const EventData* ev = nullptr) {
        notes_.Post(int(type), {type, lastAnimation_, ev});
    }

    std::string armatureName_;
    std::shared_ptr<const SkeletonData> data_;
    SkeletonPose pose_;
    const AnimationData* anim_ = nullptr;
    std::string lastAnimation_;
    int playTimes_ = 1;
    int loops_ = 0;
    double time_ = 0;
    bool playing_ = false;
    bool completed_ = false;
    bool fresh_ = false;
    NoticeQueue<ArmatureEvent> notes_;
};

} // namespace plat
