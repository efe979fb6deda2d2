#pragma once
#include "platform/widgets/ValueTween.h"

namespace plat {

// Moves the object: its local position, or its world position with worldSpace.
class TweenPosition : public ValueTween<Vec3> {
public:
    PLAT_COMPONENT(TweenPosition)

    bool worldSpace = false;

    void Fields(FieldVisitor& v) override;
    Vec3 value() const override;
    void SetValue(Vec3 v) override;

    // Begins (or restarts) the position tween of go from where it is to `pos` (local, or world
    // with worldSpace).
    static TweenPosition* Begin(GameObject* go, float duration, Vec3 pos, bool worldSpace = false);
};

} // namespace plat
