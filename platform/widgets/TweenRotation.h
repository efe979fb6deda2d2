#pragma once
#include "platform/widgets/Tween.h"

namespace plat {

// Turns the object's transform: Euler angles in degrees, each one interpolated.
class TweenRotation : public Tween {
public:
    PLAT_COMPONENT(TweenRotation)

    Vec3 from{};
    Vec3 to{};

    void Fields(FieldVisitor& v) override;

    Vec3 value() const;
    void SetValue(Vec3 v);

    static TweenRotation* Begin(GameObject* go, float duration, Vec3 eulerAngles);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

} // namespace plat
