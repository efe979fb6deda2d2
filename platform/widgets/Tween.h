#pragma once
#include <functional>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Curve.h"
#include "platform/runtime/EventHandler.h"
#include "platform/runtime/GameObject.h"

namespace plat {

enum class TweenStyle : int { Once, Loop, PingPong };
extern const EnumInfo kTweenStyleEnum;

// The base of the toolkit's tweens: a factor runs from 0 to 1 (or back) over `duration`
// seconds of game time after `delay`, shaped by `animationCurve`, and each subclass maps it
// onto one property. A play that ends (style Once) disables the tween, then calls the handlers
// of `onFinished`. Time spent disabled does not count.
class Tween : public Component {
public:
    PLAT_COMPONENT_BASE(Tween)
    ~Tween() override;

    TweenStyle style = TweenStyle::Once;
    Curve animationCurve = LinearCurve();
    float delay = 0;
    float duration = 1;
    HandlerList onFinished;

    void Fields(FieldVisitor& v) override;

    static Curve LinearCurve();

    // The tweens enabled on objects active in the hierarchy, of every runtime: what is moving,
    // scaling or fading on screen now, or about to once its delay runs out, for whoever must
    // wait until a screen comes to rest without walking every object for its tweens.
    static const std::vector<Tween*>& Playing();

    // Where the play stands, 0..1 before the curve.
    float tweenFactor() const { return float(factor_); }
    bool playingForward() const { return direction_ > 0; }

    // Plays toward the end (forward) or the start, enabling the tween.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction, sampled there; the delay applies again.
    void ResetToBeginning();
    // Jumps to the end of the current direction and stops (the finish handlers are not called).
    void Finish();
    // Applies the factor (0..1, before the curve) to the property.
    void Sample(float factor, bool isFinished);

    void AddOnFinished(std::function<void()> fn, ObjRef owner = {}) {
        onFinished.push_back(EventHandler::Call(std::move(fn), owner));
    }
    void SetOnFinished(std::function<void()> fn, ObjRef owner = {}) {
        onFinished.clear();
        AddOnFinished(std::move(fn), owner);
    }

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}
    virtual void SetCurrentValueToStart() {}
    virtual void SetCurrentValueToEnd() {}

    void OnEnabled() override;
    void OnDisabled() override;
    void Update() override;

protected:
    // The property at the curve's value (0 = from, 1 = to; the curve may overshoot).
    virtual void OnUpdate(float value, bool isFinished) = 0;

    // The tween of type T on go, added when missing, reset to a fresh forward play of the
    // given duration (style Once, linear curve, no finish handlers) and enabled. A running
    // tween of that type is thereby replaced. The caller sets from/to, then calls EndBegin.
    template <class T>
    static T* BeginOn(GameObject* go, float duration) {
        T* t = go->GetComponent<T>();
        if (!t) t = static_cast<T*>(go->AddComponent(std::make_unique<T>()));
        t->Restart(duration);
        return t;
    }
    // A zero (or negative) duration samples the end at once and stops.
    void EndBegin();

private:
    void Restart(float newDuration);
    // Notes when a play was asked for; the delay counts from then.
    void Anchor();
    double Now() const;

    double factor_ = 0;
    int direction_ = 1;
    bool started_ = false;
    double requestTime_ = 0;
    double startTime_ = 0;
};

} // namespace plat
