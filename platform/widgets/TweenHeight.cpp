#include "platform/widgets/TweenHeight.h"

#include <cmath>

#include "platform/widgets/Widget.h"

namespace plat {

void TweenHeight::Fields(FieldVisitor& v) {
    Tween::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
}

int TweenHeight::value() const {
    auto* w = gameObject()->GetComponent<Widget>();
    return w ? w->height() : 0;
}

void TweenHeight::SetValue(int v) {
    if (auto* w = gameObject()->GetComponent<Widget>()) w->SetHeight(v);
}

void TweenHeight::OnUpdate(float f, bool) { SetValue(int(std::lrint(from * (1 - f) + to * f))); }

TweenHeight* TweenHeight::Begin(GameObject* go, float duration, int height) {
    auto* t = BeginOn<TweenHeight>(go, duration);
    t->from = t->value();
    t->to = height;
    t->EndBegin();
    return t;
}

} // namespace plat
