/*
 * Connects the tween to the widget's height; without a Widget it reads 0 and writes nothing.
 */
#include "platform/widgets/TweenHeight.h"

#include "platform/widgets/Widget.h"

namespace plat {

int TweenHeight::value() const {
    auto* w = gameObject()->GetComponent<Widget>();
    return w ? w->height() : 0;
}

void TweenHeight::SetValue(int v) {
    if (auto* w = gameObject()->GetComponent<Widget>()) w->SetHeight(v);
}

} // namespace plat
