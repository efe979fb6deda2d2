#pragma once
#include "platform/widgets/Tween.h"

namespace plat {

// Scales the object's transform.
class TweenScale : public Tween {
public:
    PLAT_COMPONENT(TweenScale)

    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

    void Fields(FieldVisitor& v) override;

    Vec3 value() const;
    void SetValue(Vec3 v);

    // Begins (or restarts) the scale tween of go from its current scale to `scale`.
    static TweenScale* Begin(GameObject* go, float duration, Vec3 scale);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

} // namespace plat
