#include "platform/widgets/TweenFill.h"

#include "platform/widgets/UISprite.h"

namespace plat {

void TweenFill::Fields(FieldVisitor& v) {
    Tween::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
}

float TweenFill::value() const {
    auto* s = gameObject()->GetComponent<UISprite>();
    return s ? s->fillAmount() : 1;
}

void TweenFill::SetValue(float f) {
    if (auto* s = gameObject()->GetComponent<UISprite>()) s->SetFillAmount(f);
}

void TweenFill::OnUpdate(float f, bool) { SetValue(Lerp(from, to, f)); }

TweenFill* TweenFill::Begin(GameObject* go, float duration, float fillAmount) {
    auto* t = BeginOn<TweenFill>(go, duration);
    t->from = t->value();
    t->to = fillAmount;
    t->EndBegin();
    return t;
}

} // namespace plat
