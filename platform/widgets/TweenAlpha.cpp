#include "platform/widgets/TweenAlpha.h"

#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"

namespace plat {
namespace {
// The first widget or draw panel among the object's components, in their order.
Component* AlphaTarget(const GameObject* go) {
    for (auto& c : go->components())
        if (dynamic_cast<Widget*>(c.get()) || dynamic_cast<UIPanel*>(c.get())) return c.get();
    return nullptr;
}
} // namespace

float TweenAlpha::value() const {
    Component* c = AlphaTarget(gameObject());
    if (auto* w = dynamic_cast<Widget*>(c)) return w->alpha();
    if (auto* p = dynamic_cast<UIPanel*>(c)) return p->alpha();
    return 1;
}

void TweenAlpha::SetValue(float v) {
    Component* c = AlphaTarget(gameObject());
    if (auto* w = dynamic_cast<Widget*>(c)) w->SetAlpha(v);
    else if (auto* p = dynamic_cast<UIPanel*>(c)) p->SetAlpha(v);
}

} // namespace plat
