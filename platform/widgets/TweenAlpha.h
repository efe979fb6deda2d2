#pragma once
#include "platform/widgets/ValueTween.h"

namespace plat {

// Fades the first widget or draw panel on the same object.
class TweenAlpha : public ValueTween<float> {
public:
    PLAT_COMPONENT(TweenAlpha)
    TweenAlpha() { from = to = 1; }

    float value() const override;
    void SetValue(float v) override;

    // Begins (or restarts) this tween on go, from the current value to `alpha`.
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha) { return BeginValue<TweenAlpha>(go, duration, alpha); }
};

} // namespace plat
