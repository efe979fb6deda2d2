/*
 * Plays one skeleton animation at a time and reports its progress to listeners. Play selects the
 * animation and rewinds, Update feeds in the game's frame time, and Advance walks the stretch
 * covered, collecting events on the way. Events are queued first and handed out at the end of Play
 * or Advance, when the state is already up to date.
 */
#include "platform/anim/ArmatureComponent.h"

#include <cmath>

#include "platform/anim/ArmatureFactory.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Runtime.h"

namespace plat {

void ArmatureComponent::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("armatureName", armatureName_);
    v.Field("timeScale", timeScale);
}

// anim_ points into the old data, which may be freed here, so it is cleared and Play has to be
// called again.
void ArmatureComponent::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    armatureName_ = data_ ? data_->name : std::string();
    pose_.Reset(data_.get());
    anim_ = nullptr;
    playing_ = completed_ = false;
}

bool ArmatureComponent::Play(const std::string& name, int playTimes) {
    if (!data_) {
        Log::Error("armature " + armatureName_ + ": no data to play \"" + name + "\"");
        return false;
    }
    std::string pick = name.empty() ? lastAnimation_ : name;
    if (pick.empty() && !data_->animations.empty()) pick = data_->animations.front().name;
    const AnimationData* a = data_->FindAnimation(pick);
    if (!a) {
        Log::Error("armature " + armatureName_ + ": no animation \"" + pick + "\"");
        return false;
    }
    anim_ = a;
    lastAnimation_ = pick;
    playTimes_ = playTimes < 0 ? a->playTimes : playTimes;
    loops_ = 0;
    time_ = 0;
    playing_ = true;
    completed_ = false;
    // Tells the next Advance that its walk is the first since the start of the animation.
    fresh_ = true;
    Post(ArmatureEventType::Start);
    notes_.Drain();
    return true;
}

void ArmatureComponent::Stop() { playing_ = false; }

int ArmatureComponent::AddEventListener(ArmatureEventType type, Handler fn, ObjRef owner) {
    return notes_.Add(int(type), std::move(fn), owner);
}

void ArmatureComponent::Advance(double delta) {
    // The negated comparison also turns away NaN.
    if (!playing_ || !anim_ || !(delta > 0) || !std::isfinite(delta)) return;
    const double d = delta * timeScale;
    if (!(d > 0)) return;
    const double dur = anim_->duration;
    const bool endless = playTimes_ == 0 && dur > 0;
    // Playback stops exactly at the end of the last round: with duration 2 and 3 rounds the end is
    // 6, so 5.9 plus 0.3 gives 6. A duration of zero puts the end at 0 and is never endless, even
    // with a count of 0.
    const double end = endless ? INFINITY : (dur > 0 ? dur * playTimes_ : 0);
    const double to = std::min(time_ + d, end);
    bool finished = false;
    WalkAnimation(
        *anim_, time_, to, true, fresh_, [&](const EventData& ev) { Post(ArmatureEventType::FrameEvent, &ev); },
        [&] {
            ++loops_;
            Post(ArmatureEventType::LoopComplete);
            if (!endless && (dur <= 0 || loops_ >= playTimes_)) {
                finished = true;
                Post(ArmatureEventType::Complete);
            }
        });
    fresh_ = false;
    time_ = to;
    // These flags must be set before Drain: a listener that calls Play on Complete would otherwise
    // have its new animation stopped here.
    if (finished) {
        playing_ = false;
        completed_ = true;
    }
    notes_.Drain();
}

// Data that was set directly wins over a lookup by name.
void ArmatureComponent::OnCreated() {
    if (data_ || armatureName_.empty()) return;
    if (auto d = ArmatureFactory::Instance().FindArmature(armatureName_)) SetData(std::move(d));
}

void ArmatureComponent::Update() {
    if (Runtime* rt = gameObject()->runtime()) Advance(rt->clock().deltaTime);
}

} // namespace plat
