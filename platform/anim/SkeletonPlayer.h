#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/NoticeQueue.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonPose.h"
#include "platform/render/RenderBox.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

namespace plat {

// One animation on one track of a SkeletonPlayer. Entries stay valid while a listener holds
// the reference it was handed.
struct TrackEntry {
    int trackIndex = 0;
    std::string animationName;
    const AnimationData* animation = nullptr;
    bool loop = false;
    float timeScale = 1;
    // For a queued entry: seconds after the start of the entry before it at which it starts.
    // For the current entry: seconds still to wait before its time runs.
    double delay = 0;
    double trackTime = 0;
    int completedLoops = 0;

    float duration() const { return animation ? animation->duration : 0; }
    // The time within the animation (wrapped when looping, held at the end otherwise).
    double AnimationTime() const;

private:
    friend class SkeletonPlayer;
    std::shared_ptr<const SkeletonData> data_; // keeps `animation` alive
    bool fresh_ = true;
    bool completed_ = false;
};

enum class TrackEventType : int { Start, End, Interrupt, Complete };

// A skeletal player driven by game time, Spine-like: tracks of animations with queued
// followers, a time scale, Start/End/Interrupt/Complete notifications (Complete once per
// finished loop), named timed events, the bones' world positions, render-queue base and material
// count, fill and grey. It draws nothing itself; backends show it as a named box.
//
// Template fields: "skeletonData" (asset path, found through NamedAssets<SkeletonData>),
// "animationName" (played on track 0 when created), "loop", "timeScale", "fillPhase",
// "fillColor", "grey". A clone finds its data again through that path; data handed over in code
// (SetSkeletonData) is the caller's to hand to a copy.
class SkeletonPlayer : public Component, public RenderBox {
public:
    PLAT_COMPONENT(SkeletonPlayer)
    using TrackHandler = std::function<void(TrackEntry&)>;
    using EventHandler = std::function<void(TrackEntry&, const EventData&)>;

    void Fields(FieldVisitor& v) override;

    // Data. Setting it clears the tracks and resets the bones to the setup pose.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // The data, resolving the "skeletonData" asset path on first use; nullptr when none.
    const SkeletonData* skeletonData();
    const std::string& skeletonDataAsset() const { return dataAsset_; }
    void SetSkeletonDataAsset(const std::string& path);

    // Tracks. An unknown animation name (or no data) is logged and gives nullptr. A returned
    // entry stays valid while on its track and until the next Advance after it left.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the last entry of the track: delay <= 0 means at the end of that entry
    // (its next loop end when it loops) plus delay; delay > 0 counts from that entry's start.
    // On an empty track the entry starts at once, its time held for delay seconds.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    void SetToSetupPose();

    // Advances every track by delta seconds of game time (times the time scales) and sends the
    // notifications. Update() calls it with the frame's game delta.
    void Advance(double delta);

    // Listeners, on every track. An owner that is gone drops its listener. Returns an id.
    int AddListener(TrackEventType type, TrackHandler fn, ObjRef owner = {});
    int AddEventListener(EventHandler fn, ObjRef owner = {});
    void RemoveListener(int id);

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s; }
    // The player's own loop setting (a property of the skeleton template).
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    const std::string& animationName() const { return animationName_; }

    // Bones, in skeleton space after UpdateWorldTransform.
    Bone* FindBone(const std::string& name);
    void UpdateWorldTransform();
    // A bone's position in the scene (through the object's transform); origin for an unknown bone.
    Vec3 BoneWorldPosition(const std::string& name);
    SkeletonPose& pose() { return pose_; }

    // Render queue: every material of the player gets `base` now and on every later frame;
    // -1 leaves the queues alone. Returns how many materials it draws with.
    int SetRenderQueueBase(int base);
    int renderQueueBase() const { return rqBase_; }
    int materialCount();
    const std::vector<int>& materialQueues() const { return materialQueues_; }

    float fillPhase() const { return fillPhase_; }
    Color fillColor() const { return fillColor_; }
    void SetFill(float phase, Color color) {
        fillPhase_ = phase;
        fillColor_ = color;
    }
    bool grey() const { return grey_; }
    void SetGrey(bool on) { grey_ = on; }

    void OnCreated() override;
    void Update() override;

    const char* BoxKind() const override { return "skeleton"; }
    std::string BoxName() const override;
    Vec2 BoxSize() const override;
    int BoxRenderQueue() const override { return rqBase_; }
    std::string BoxSource() const override;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    struct Note {
        std::shared_ptr<TrackEntry> entry;
        const EventData* event = nullptr; // timed events only
    };
    static constexpr int kTimedEvent = -1;

    std::shared_ptr<TrackEntry> NewEntry(int track, const std::string& name, bool loop);
    void Queue(TrackEventType type, const std::shared_ptr<TrackEntry>& e) { notes_.Post(int(type), {e, nullptr}); }
    void StartEntry(int track, std::shared_ptr<TrackEntry> e);
    void AdvanceTrack(Track& t, double delta);
    void Walk(const std::shared_ptr<TrackEntry>& e, double from, double to);
    void Drain() { notes_.Drain(); }
    void ApplyQueues();
    Track* TrackAt(int track, bool create);

    std::string dataAsset_;
    std::string animationName_;
    bool loop_ = false;
    float timeScale_ = 1;
    float fillPhase_ = 0;
    Color fillColor_ = Color::Black();
    bool grey_ = false;

    std::shared_ptr<const SkeletonData> data_;
    SkeletonPose pose_;
    std::vector<Track> tracks_;
    NoticeQueue<Note> notes_;
    // Entries that left their track, kept until the next Advance so that handed-out pointers
    // stay valid through the notifications.
    std::vector<std::shared_ptr<TrackEntry>> retired_;
    bool resolveFailed_ = false;
    int rqBase_ = -1;
    std::vector<int> materialQueues_;
};

} // namespace plat
