#include "platform/widgets/TweenScale.h"

namespace plat {

void TweenScale::Fields(FieldVisitor& v) {
    Tween::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
}

Vec3 TweenScale::value() const { return gameObject()->localScale(); }
void TweenScale::SetValue(Vec3 v) { gameObject()->SetLocalScale(v); }
void TweenScale::OnUpdate(float f, bool) { SetValue(from * (1 - f) + to * f); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vec3 scale) {
    auto* t = BeginOn<TweenScale>(go, duration);
    t->from = t->value();
    t->to = scale;
    t->EndBegin();
    return t;
}

} // namespace plat
