#pragma once
#include "platform/widgets/Tween.h"

namespace plat {

// Fades the widget or draw panel on the same object.
class TweenAlpha : public Tween {
public:
    PLAT_COMPONENT(TweenAlpha)

    float from = 1;
    float to = 1;

    void Fields(FieldVisitor& v) override;

    float value() const;
    void SetValue(float v);

    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

} // namespace plat
