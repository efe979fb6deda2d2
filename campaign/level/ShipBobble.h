#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"

// A slow rocking of a decorative object, each one out of phase with the others.
class ShipBobble : public plat::Component {
public:
    PLAT_COMPONENT(ShipBobble)

    plat::Vec3 mOffset{};
    plat::Vec3 mTime{};

protected:
    void OnCreated() override;
    void Update() override;
};
