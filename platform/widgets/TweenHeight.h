#pragma once
#include "platform/widgets/ValueTween.h"

namespace plat {

// Changes the height of the widget on the same object (rounded to whole units).
class TweenHeight : public ValueTween<int> {
public:
    PLAT_COMPONENT(TweenHeight)
    TweenHeight() { from = to = 100; }

    int value() const override;
    void SetValue(int v) override;

    // Begins (or restarts) this tween on go, from the current value to `height`.
    static TweenHeight* Begin(GameObject* go, float duration, int height) { return BeginValue<TweenHeight>(go, duration, height); }
};

} // namespace plat
