#pragma once
#include "platform/widgets/ValueTween.h"

namespace plat {

// Turns the object's transform: Euler angles in degrees, each one interpolated.
class TweenRotation : public ValueTween<Vec3> {
public:
    PLAT_COMPONENT(TweenRotation)

    Vec3 value() const override;
    void SetValue(Vec3 v) override;

    // Begins (or restarts) this tween on go, from the current value to `eulerAngles`.
    static TweenRotation* Begin(GameObject* go, float duration, Vec3 eulerAngles) { return BeginValue<TweenRotation>(go, duration, eulerAngles); }
};

} // namespace plat
