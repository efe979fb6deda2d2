#pragma once
#include "platform/widgets/Tween.h"

namespace plat {

// Changes the fill amount of the sprite on the same object.
class TweenFill : public Tween {
public:
    PLAT_COMPONENT(TweenFill)

    float from = 1;
    float to = 1;

    void Fields(FieldVisitor& v) override;

    float value() const;
    void SetValue(float v);

    static TweenFill* Begin(GameObject* go, float duration, float fillAmount);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

} // namespace plat
