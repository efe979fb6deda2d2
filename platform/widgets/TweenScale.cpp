/*
 * Lets the tween read and write the object's local scale.
 */
#include "platform/widgets/TweenScale.h"

namespace plat {

Vec3 TweenScale::value() const {
    return gameObject()->localScale();
}

void TweenScale::SetValue(Vec3 v) {
    gameObject()->SetLocalScale(v);
}

} // namespace plat
