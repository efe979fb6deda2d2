/*
 * Connects the tween to the widget's width; without a Widget it reads 0 and writes nothing.
 */
#include "platform/widgets/TweenWidth.h"

#include "platform/widgets/Widget.h"

namespace plat {

int TweenWidth::value() const {
    auto* w = gameObject()->GetComponent<Widget>();
    return w ? w->width() : 0;
}

void TweenWidth::SetValue(int v) {
    if (auto* w = gameObject()->GetComponent<Widget>()) w->SetWidth(v);
}

} // namespace plat
