#pragma once
#include "platform/widgets/Tween.h"

namespace plat {

// Changes the height of the widget on the same object (rounded to whole units).
class TweenHeight : public Tween {
public:
    PLAT_COMPONENT(TweenHeight)

    int from = 100;
    int to = 100;

    void Fields(FieldVisitor& v) override;

    int value() const;
    void SetValue(int v);

    static TweenHeight* Begin(GameObject* go, float duration, int height);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

} // namespace plat
