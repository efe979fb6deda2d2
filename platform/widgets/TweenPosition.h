#pragma once
#include "platform/widgets/Tween.h"

namespace plat {

// Moves the object: its local position, or its world position with worldSpace.
class TweenPosition : public Tween {
public:
    PLAT_COMPONENT(TweenPosition)

    Vec3 from{};
    Vec3 to{};

    void Fields(FieldVisitor& v) override;

    Vec3 value() const;
    void SetValue(Vec3 v);

    bool worldSpace = false;

    // Begins (or restarts) the position tween of go from where it is to `pos` (local, or world
    // when worldSpace is given).
    static TweenPosition* Begin(GameObject* go, float duration, Vec3 pos, bool worldSpace = false);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

} // namespace plat
