/*
 * Rocks its object with two sine waves of different speeds, so the combined motion does not
 * visibly repeat.
 */
#include "campaign/level/ShipBobble.h"

#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"

void ShipBobble::OnCreated() {
    plat::Random& r = plat::Random::Shared();
    mOffset.x = r.Range(0.0f, 10.0f);
    mOffset.y = r.Range(0.0f, 10.0f);
}

void ShipBobble::Update() {
    plat::Runtime* rt = plat::Runtime::Current();
    if (!rt) return;
    const float dt = float(rt->clock().deltaTime);
    // In radians per second these speeds give a swing of about 8.6 s on x and 5.1 s on z.
    mTime.x += 0.7326f * dt;
    mTime.y += 1.2265f * dt;
    // The tilt stays within 0.75 degrees on x and 1.5 on z, and replaces any rotation the object
    // had.
    gameObject()->SetLocalEulerAngles({std::sin(mTime.x + mOffset.x) * 0.75f, 0, std::sin(mOffset.y + mTime.y) * 1.5f});
}
