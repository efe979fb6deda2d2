/*
 * Plays skeleton animations on numbered tracks and reports their progress to listeners. NewEntry
 * ties an animation to a TrackEntry, SetAnimation and AddAnimation place it on a track, and
 * Advance moves the tracks on. What happens on the way is posted to notes_ and handed out by Drain
 * once the tracks are consistent, so listeners may call back into the player. Entries that leave a
 * track go to retired_, which the next Advance empties. The data may be given directly or looked
 * up by asset path when first needed.
 */
#include "platform/anim/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NamedAssets.h"
#include "platform/runtime/Runtime.h"

namespace plat {

double TrackEntry::AnimationTime() const {
    const double d = duration();
    // A zero duration must not reach fmod, which would give NaN. With duration 1 and trackTime 2.5
    // a loop gives 0.5, and a single run gives 1.
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime, d);
    return trackTime < d ? trackTime : d;
}

void SkeletonPlayer::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.AssetField("skeletonData", dataAsset_);
    v.Field("animationName", animationName_);
    v.Field("loop", loop_);
    v.Field("timeScale", timeScale_);
    v.Field("fillPhase", fillPhase_);
    v.Field("fillColor", fillColor_);
    v.Field("grey", grey_);
}

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    // The entries leave without End or Interrupt notes. They are retired rather than freed, since
    // callers may still hold their pointers.
    for (auto& t : tracks_) {
        if (t.current) retired_.push_back(t.current);
        for (auto& q : t.queue) retired_.push_back(q);
    }
    tracks_.clear();
    data_ = std::move(data);
    // The pose is reset after data_ is set, so it is built from data this player owns. ApplyQueues
    // follows because the material count may have changed.
    pose_.Reset(data_.get());
    resolveFailed_ = false;
    ApplyQueues();
}

void SkeletonPlayer::SetSkeletonDataAsset(const std::string& path) {
    dataAsset_ = path;
    resolveFailed_ = false;
    SetSkeletonData(nullptr);
}

const SkeletonData* SkeletonPlayer::skeletonData() {
    // A failed lookup is remembered, so a missing asset is logged once and not every frame.
    // Setting data or a new path allows another try.
    if (!data_ && !dataAsset_.empty() && !resolveFailed_) {
        if (auto d = NamedAssets<SkeletonData>::Find(dataAsset_)) {
            SetSkeletonData(std::move(d));
        } else {
            resolveFailed_ = true;
            Log::Error("skeleton data not found: " + dataAsset_);
        }
    }
    return data_.get();
}

std::shared_ptr<TrackEntry> SkeletonPlayer::NewEntry(int track, const std::string& name, bool loop) {
    const SkeletonData* d = skeletonData();
    const AnimationData* a = d ? d->FindAnimation(name) : nullptr;
    if (track < 0 || !a) {
        std::string who = d ? d->name : (dataAsset_.empty() ? "(no data)" : dataAsset_);
        Log::Error("skeleton " + who + ": no animation \"" + name + "\" for track " + std::to_string(track));
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->trackIndex = track;
    e->animationName = name;
    e->animation = a;
    e->loop = loop;
    // The entry shares the data, so its animation pointer outlives a later change of the player's
    // data.
    e->data_ = data_;
    return e;
}

SkeletonPlayer::Track* SkeletonPlayer::TrackAt(int track, bool create) {
    if (track < 0) return nullptr;
    if (size_t(track) >= tracks_.size()) {
        if (!create) return nullptr;
        // Growing can move the tracks in memory, so a Track pointer must not be kept across a call
        // that may add one. Tracks skipped over stay empty.
        tracks_.resize(size_t(track) + 1);
    }
    return &tracks_[size_t(track)];
}

TrackEntry* SkeletonPlayer::SetAnimation(int track, const std::string& name, bool loop) {
    auto e = NewEntry(track, name, loop);
    if (!e) return nullptr;
    Track* t = TrackAt(track, true);
    // Queued entries never started, so they are dropped without a note. The current one gets
    // Interrupt, then End, before the new Start.
    for (auto& q : t->queue) retired_.push_back(q);
    t->queue.clear();
    if (t->current) {
        Queue(TrackEventType::Interrupt, t->current);
        Queue(TrackEventType::End, t->current);
        retired_.push_back(t->current);
    }
    t->current = e;
    Queue(TrackEventType::Start, e);
    // Listeners may change the tracks here, so t is not used afterwards; the local e keeps the
    // entry alive until the return.
    Drain();
    return e.get();
}

TrackEntry* SkeletonPlayer::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto e = NewEntry(track, name, loop);
    if (!e) return nullptr;
    Track* t = TrackAt(track, true);
    const std::shared_ptr<TrackEntry> last = t->queue.empty() ? t->current : t->queue.back();
    if (!last) {
        e->delay = delay > 0 ? delay : 0;
        t->current = e;
        Queue(TrackEventType::Start, e);
        Drain();
        return e.get();
    }
    double at = delay;
    if (delay <= 0) {
        double d = last->duration();
        // A looping current entry ends at its next loop end: with duration 1 and trackTime 2.3
        // that is 3, and a delay of -0.2 gives 2.8. A queued entry has not run yet, so one
        // duration is counted.
        if (last == t->current && last->loop && d > 0) d *= std::floor(last->trackTime / d) + 1;
        at = std::max(0.0, d + delay);
    }
    e->delay = at;
    t->queue.push_back(e);
    return e.get();
}

TrackEntry* SkeletonPlayer::GetCurrent(int track) const {
    if (track < 0 || size_t(track) >= tracks_.size()) return nullptr;
    return tracks_[size_t(track)].current.get();
}

void SkeletonPlayer::ClearTrack(int track) {
    Track* t = TrackAt(track, false);
    if (!t) return;
    for (auto& q : t->queue) retired_.push_back(q);
    t->queue.clear();
    if (t->current) {
        // Clearing sends End without Interrupt, unlike SetAnimation.
        Queue(TrackEventType::End, t->current);
        retired_.push_back(t->current);
        t->current = nullptr;
    }
    Drain();
}

void SkeletonPlayer::ClearTracks() {
    // ClearTrack runs listeners, so the size is read anew on each pass. An animation they set on a
    // track already passed keeps playing.
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(int(i));
}

void SkeletonPlayer::SetToSetupPose() {
    pose_.SetToSetupPose();
    pose_.UpdateWorldTransform();
}

void SkeletonPlayer::Walk(const std::shared_ptr<TrackEntry>& e, double from, double to) {
    // The callbacks only post, so no listener runs in mid-walk. The event pointer stays good
    // because the note holds the entry, which holds the data. fresh_ is true for an entry's first
    // walk only.
    WalkAnimation(
        *e->animation, from, to, e->loop, e->fresh_,
        [&](const EventData& ev) { notes_.Post(kTimedEvent, {e, &ev}); },
        [&] {
            ++e->completedLoops;
            Queue(TrackEventType::Complete, e);
        });
    e->fresh_ = false;
}

void SkeletonPlayer::AdvanceTrack(Track& t, double delta) {
    std::shared_ptr<TrackEntry> cur = t.current;
    if (!cur) return;
    double d = delta * cur->timeScale;
    if (cur->delay > 0) {
        cur->delay -= d;
        if (cur->delay > 0) return;
        // The overshoot is played at once: a delay of 0.5 and a step of 0.7 leave 0.2 to play.
        d = -cur->delay;
        cur->delay = 0;
    }
    // Each pass moves on to a queued entry; a queue of zero-length entries ends at its last.
    for (size_t guard = 0; guard <= t.queue.size() + 1; ++guard) {
        const double from = cur->trackTime, to = from + d;
        if (!t.queue.empty() && to >= t.queue.front()->delay) {
            std::shared_ptr<TrackEntry> next = t.queue.front();
            // If the start point has already passed, the switch happens at the current time, so
            // trackTime does not jump back.
            const double at = std::max(next->delay, from);
            Walk(cur, from, at);
            cur->trackTime = at;
            // The rest is turned back into unscaled time for the next entry's own scale. At scale
            // 2, going from 0.8 to 1.2 with the switch at 1.0 leaves 0.1, not 0.2. A scale of 0
            // would divide by zero.
            const double left = cur->timeScale != 0 ? (to - at) / cur->timeScale : 0;
            t.queue.erase(t.queue.begin());
            Queue(TrackEventType::End, cur);
            retired_.push_back(cur);
            // On a current entry, delay means time still to wait, so the used start offset must
            // not remain.
            next->delay = 0;
            t.current = next;
            Queue(TrackEventType::Start, next);
            cur = next;
            d = left * cur->timeScale;
            continue;
        }
        Walk(cur, from, to);
        cur->trackTime = to;
        return;
    }
}

void SkeletonPlayer::Advance(double delta) {
    // Pointers to entries retired since the last call end here.
    retired_.clear();
    // A bad delta counts as 0, but the rest still runs, so waiting notes are handed out.
    if (delta < 0 || !std::isfinite(delta)) delta = 0;
    const double scaled = delta * timeScale_;
    for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(tracks_[i], scaled);
    pose_.UpdateWorldTransform();
    ApplyQueues();
    // Comes last so that listeners see tracks and pose fully updated, and no Track reference is in
    // use while they change tracks.
    Drain();
}

int SkeletonPlayer::AddListener(TrackEventType type, TrackHandler fn, ObjRef owner) {
    // Tested here because the wrapping lambda below is never empty, so the check in
    // NoticeQueue::Add would miss it.
    if (!fn) return 0;
    return notes_.Add(int(type), [fn = std::move(fn)](const Note& n) { fn(*n.entry); }, owner);
}

int SkeletonPlayer::AddEventListener(EventHandler fn, ObjRef owner) {
    if (!fn) return 0;
    return notes_.Add(kTimedEvent, [fn = std::move(fn)](const Note& n) { fn(*n.entry, *n.event); }, owner);
}

void SkeletonPlayer::RemoveListener(int id) { notes_.Remove(id); }

Bone* SkeletonPlayer::FindBone(const std::string& name) {
    // Called for its side effect: it may load the data and reset the pose that is searched next.
    skeletonData();
    return pose_.FindBone(name);
}

void SkeletonPlayer::UpdateWorldTransform() { pose_.UpdateWorldTransform(); }

Vec3 SkeletonPlayer::BoneWorldPosition(const std::string& name) {
    Bone* b = FindBone(name);
    if (!b) return {};
    // Uses the last computed world transform and does not update it. Without an object the
    // skeleton-space point is returned.
    const Vec3 local(b->worldX, b->worldY, 0);
    return gameObject() ? gameObject()->TransformPoint(local) : local;
}

int SkeletonPlayer::materialCount() {
    const SkeletonData* d = skeletonData();
    return d ? d->materialCount : 1;
}

void SkeletonPlayer::ApplyQueues() {
    // With no base set, the earlier queue values stay as they were.
    if (rqBase_ < 0) return;
    materialQueues_.assign(size_t(data_ ? data_->materialCount : 1), rqBase_);
}

int SkeletonPlayer::SetRenderQueueBase(int base) {
    rqBase_ = base < 0 ? -1 : base;
    // Loads the data first so that the list gets its real material count instead of the fallback
    // of 1.
    skeletonData();
    ApplyQueues();
    return materialCount();
}

void SkeletonPlayer::OnCreated() {
    // An animation already set on track 0 is not replaced by the template's.
    if (skeletonData() && !animationName_.empty() && !GetCurrent(0)) SetAnimation(0, animationName_, loop_);
}

void SkeletonPlayer::Update() {
    Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    if (rt) Advance(rt->clock().deltaTime);
}

std::string SkeletonPlayer::BoxName() const {
    // The box getters are const and do not resolve the asset, so before loading the path stands in
    // for the name.
    if (!tracks_.empty() && tracks_[0].current) return tracks_[0].current->animationName;
    return data_ ? data_->name : dataAsset_;
}

Vec2 SkeletonPlayer::BoxSize() const { return data_ ? data_->size : Vec2{}; }

std::string SkeletonPlayer::BoxSource() const {
    if (!dataAsset_.empty()) return dataAsset_;
    return data_ ? data_->source : std::string();
}

} // namespace plat
