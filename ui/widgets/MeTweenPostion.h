#pragma once
#include "platform/runtime/Math.h"
#include "platform/widgets/Tween.h"

namespace plat {
class TweenPosition;
}

// A position tween of our own: local position, or world position with worldSpace.
class MeTweenPostion : public plat::Tween {
public:
    PLAT_COMPONENT(MeTweenPostion)

    void Fields(plat::FieldVisitor& v) override;

    plat::Vec3 value() const;
    void SetValue(plat::Vec3 v);
    plat::Vec3 position() const { return value(); }
    void SetPosition(plat::Vec3 v) { SetValue(v); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() override { SetValue(from); }
    void SetCurrentValueToEnd() override { SetValue(to); }

    // Begins the toolkit's own position tween on go from where it is to pos; a duration of 0 or
    // less lands at once.
    static plat::TweenPosition* Begin(plat::GameObject* go, float duration, plat::Vec3 pos);

    plat::Vec3 from{};
    plat::Vec3 to{};
    bool worldSpace = false;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
