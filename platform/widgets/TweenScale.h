#pragma once
#include "platform/widgets/ValueTween.h"

namespace plat {

// Scales the object's transform.
class TweenScale : public ValueTween<Vec3> {
public:
    PLAT_COMPONENT(TweenScale)
    TweenScale() { from = to = Vec3::One(); }

    Vec3 value() const override;
    void SetValue(Vec3 v) override;

    // Begins (or restarts) this tween on go, from the current value to `scale`.
    static TweenScale* Begin(GameObject* go, float duration, Vec3 scale) { return BeginValue<TweenScale>(go, duration, scale); }
};

} // namespace plat
