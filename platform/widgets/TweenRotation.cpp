#include "platform/widgets/TweenRotation.h"

namespace plat {

void TweenRotation::Fields(FieldVisitor& v) {
    Tween::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
}

Vec3 TweenRotation::value() const { return gameObject()->localEulerAngles(); }
void TweenRotation::SetValue(Vec3 v) { gameObject()->SetLocalEulerAngles(v); }
void TweenRotation::OnUpdate(float f, bool) { SetValue(from * (1 - f) + to * f); }

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Vec3 eulerAngles) {
    auto* t = BeginOn<TweenRotation>(go, duration);
    t->from = t->value();
    t->to = eulerAngles;
    t->EndBegin();
    return t;
}

} // namespace plat
