#include "platform/widgets/TweenWidth.h"

#include <cmath>

#include "platform/widgets/Widget.h"

namespace plat {

void TweenWidth::Fields(FieldVisitor& v) {
    Tween::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
}

int TweenWidth::value() const {
    auto* w = gameObject()->GetComponent<Widget>();
    return w ? w->width() : 0;
}

void TweenWidth::SetValue(int v) {
    if (auto* w = gameObject()->GetComponent<Widget>()) w->SetWidth(v);
}

void TweenWidth::OnUpdate(float f, bool) { SetValue(int(std::lrint(from * (1 - f) + to * f))); }

TweenWidth* TweenWidth::Begin(GameObject* go, float duration, int width) {
    auto* t = BeginOn<TweenWidth>(go, duration);
    t->from = t->value();
    t->to = width;
    t->EndBegin();
    return t;
}

} // namespace plat
