#include "platform/widgets/TweenPosition.h"

namespace plat {

void TweenPosition::Fields(FieldVisitor& v) {
    ValueTween::Fields(v);
    v.Field("worldSpace", worldSpace);
}

Vec3 TweenPosition::value() const {
    return worldSpace ? gameObject()->WorldPosition() : gameObject()->localPosition();
}

void TweenPosition::SetValue(Vec3 v) {
    if (worldSpace) gameObject()->SetWorldPosition(v);
    else gameObject()->SetLocalPosition(v);
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vec3 pos, bool worldSpace) {
    // The space must be set before the current value is read as the start.
    if (auto* running = go->GetComponent<TweenPosition>()) running->worldSpace = worldSpace;
    else go->AddComponent<TweenPosition>()->worldSpace = worldSpace;
    return BeginValue<TweenPosition>(go, duration, pos);
}

} // namespace plat
