#pragma once
#include "platform/widgets/ValueTween.h"

namespace plat {

// Changes the fill amount of the sprite on the same object.
class TweenFill : public ValueTween<float> {
public:
    PLAT_COMPONENT(TweenFill)
    TweenFill() { from = to = 1; }

    float value() const override;
    void SetValue(float v) override;

    // Begins (or restarts) this tween on go, from the current value to `fillAmount`.
    static TweenFill* Begin(GameObject* go, float duration, float fillAmount) { return BeginValue<TweenFill>(go, duration, fillAmount); }
};

} // namespace plat
