/*
 * Lets the tween read and write the object's local Euler angles.
 */
#include "platform/widgets/TweenRotation.h"

namespace plat {

Vec3 TweenRotation::value() const {
    return gameObject()->localEulerAngles();
}

void TweenRotation::SetValue(Vec3 v) {
    gameObject()->SetLocalEulerAngles(v);
}

} // namespace plat
