#pragma once
#include "platform/widgets/ValueTween.h"

namespace plat {

// Changes the width of the widget on the same object (rounded to whole units).
class TweenWidth : public ValueTween<int> {
public:
    PLAT_COMPONENT(TweenWidth)
    TweenWidth() { from = to = 100; }

    int value() const override;
    void SetValue(int v) override;

    // Begins (or restarts) this tween on go, from the current value to `width`.
    static TweenWidth* Begin(GameObject* go, float duration, int width) { return BeginValue<TweenWidth>(go, duration, width); }
};

} // namespace plat
