/*
 * Connects the tween to the sprite's fill amount; without a UISprite it reads 1 and writes
 * nothing.
 */
#include "platform/widgets/TweenFill.h"

#include "platform/widgets/UISprite.h"

namespace plat {

float TweenFill::value() const {
    auto* s = gameObject()->GetComponent<UISprite>();
    return s ? s->fillAmount() : 1;
}

void TweenFill::SetValue(float v) {
    if (auto* s = gameObject()->GetComponent<UISprite>()) s->SetFillAmount(v);
}

} // namespace plat
