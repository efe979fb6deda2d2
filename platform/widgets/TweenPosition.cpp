#include "platform/widgets/TweenPosition.h"

namespace plat {

void TweenPosition::Fields(FieldVisitor& v) {
    Tween::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("worldSpace", worldSpace);
}

Vec3 TweenPosition::value() const {
    return worldSpace ? gameObject()->WorldPosition() : gameObject()->localPosition();
}

void TweenPosition::SetValue(Vec3 v) {
    if (worldSpace) gameObject()->SetWorldPosition(v);
    else gameObject()->SetLocalPosition(v);
}

void TweenPosition::OnUpdate(float f, bool) { SetValue(from * (1 - f) + to * f); }

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vec3 pos, bool worldSpace) {
    auto* t = BeginOn<TweenPosition>(go, duration);
    t->worldSpace = worldSpace;
    t->from = t->value();
    t->to = pos;
    t->EndBegin();
    return t;
}

} // namespace plat
