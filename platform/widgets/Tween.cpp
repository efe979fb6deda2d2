#include "platform/widgets/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"

namespace plat {

namespace {
const char* const kStyleNames[] = {"Once", "Loop", "PingPong"};
const int kStyleValues[] = {0, 1, 2};
// Factors this close to an end count as there: sums of frame deltas rarely land exactly.
constexpr double kEndSlack = 1e-6;

// Never destroyed: objects held by other statics (the template cache) are destroyed at exit,
// after a list made on first use would be, and their tweens still take themselves off it.
std::vector<Tween*>& PlayingList() {
    static auto* const list = new std::vector<Tween*>;
    return *list;
}

void Forget(Tween* t) {
    std::vector<Tween*>& list = PlayingList();
    if (const auto it = std::find(list.begin(), list.end(), t); it != list.end()) {
        *it = list.back();
        list.pop_back();
    }
}
} // namespace

const EnumInfo kTweenStyleEnum{kStyleNames, kStyleValues, 3};

Tween::~Tween() { Forget(this); }

const std::vector<Tween*>& Tween::Playing() { return PlayingList(); }

Curve Tween::LinearCurve() { return Curve({{0, 0, 0, 1}, {1, 1, 1, 0}}); }

void Tween::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("style", style, kTweenStyleEnum);
    v.Field("animationCurve", animationCurve);
    v.Field("delay", delay);
    v.Field("duration", duration);
    v.Field("onFinished", onFinished);
}

double Tween::Now() const {
    Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    return rt ? rt->clock().time : 0;
}

void Tween::Anchor() {
    if (!started_) requestTime_ = Now();
}

void Tween::OnEnabled() {
    Forget(this);
    PlayingList().push_back(this);
    Anchor();
}

void Tween::OnDisabled() { Forget(this); }

void Tween::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    if (!enabled()) SetEnabled(true);
    else Anchor();
}

void Tween::ResetToBeginning() {
    started_ = false;
    factor_ = direction_ < 0 ? 1 : 0;
    Sample(float(factor_), false);
    Anchor();
}

void Tween::Finish() {
    factor_ = direction_ > 0 ? 1 : 0;
    Sample(float(factor_), true);
    SetEnabled(false);
}

void Tween::Sample(float factor, bool isFinished) {
    const float f = Clamp01(factor);
    OnUpdate(animationCurve.Keys().empty() ? f : animationCurve.Evaluate(f), isFinished);
}

void Tween::Restart(float newDuration) {
    started_ = false;
    factor_ = 0;
    direction_ = 1;
    duration = newDuration;
    style = TweenStyle::Once;
    animationCurve = LinearCurve();
    onFinished.clear();
    Anchor();
    if (!enabled()) SetEnabled(true);
}

void Tween::EndBegin() {
    if (duration > 0) return;
    Sample(1, true);
    SetEnabled(false);
}

void Tween::Update() {
    const Clock& clock = gameObject()->runtime()->clock();
    if (!started_) {
        // The delay is read now, so fields set right after adding the tween count.
        started_ = true;
        startTime_ = requestTime_ + delay;
    }
    if (clock.time < startTime_) return;
    // Only the part of this frame after the delay counts.
    const double dt = std::max(0.0, std::min(clock.deltaTime, clock.time - startTime_));
    if (duration > 0) factor_ += direction_ * dt / duration;
    else factor_ = direction_ > 0 ? 2 : -1; // a zero-length play is over at its first step

    switch (style) {
    case TweenStyle::Once:
        if (direction_ > 0 ? factor_ >= 1 - kEndSlack : factor_ <= kEndSlack) {
            factor_ = direction_ > 0 ? 1 : 0;
            Sample(float(factor_), true);
            SetEnabled(false);
            InvokeHandlers(onFinished);
            return;
        }
        break;
    case TweenStyle::Loop:
        if (duration <= 0) factor_ = 1;
        else if (factor_ > 1 || factor_ < 0) factor_ -= std::floor(factor_);
        break;
    case TweenStyle::PingPong:
        if (duration <= 0) factor_ = 1;
        else if (factor_ > 1) {
            factor_ = 1 - (factor_ - std::floor(factor_));
            direction_ = -direction_;
        } else if (factor_ < 0) {
            factor_ = -factor_ - std::floor(-factor_);
            direction_ = -direction_;
        }
        break;
    }
    Sample(float(factor_), false);
}

} // namespace plat
