/*
 * Shows a count as "now/total" text and as the width of a fill sprite. Both update methods go
 * through Store for the text and the target width; one then animates the fill and the other sets
 * it at once. Label and sprite are each optional.
 */
#include "ui/widgets/RateBar.h"

#include <algorithm>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/widgets/TweenWidth.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

void RateBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("bar", bar);
    v.Field("txt", txt);
    v.Field("width", width);
    v.Field("now", now);
    v.Field("total", total);
}

// Keeps the total at 1 or more, so the division is never by zero. With width 200, 30 of 120 gives
// 50; 150 of 100 is capped at 200, though the label still reads "150/100".
int RateBar::Store(int nowValue, int totalValue) {
    now = nowValue;
    total = totalValue > 1 ? totalValue : 1;
    // Single precision, as the bar always measured; no lower bound (the widget keeps widths >= 0).
    const float fraction = std::min(float(now) / float(total), 1.0f);
    if (plat::UILabel* label = txt.Get()) label->SetText(std::to_string(now) + "/" + std::to_string(total));
    return int(fraction * float(width));
}

void RateBar::UpdateView(int nowValue, int totalValue) {
    const int target = Store(nowValue, totalValue);
    plat::UISprite* fill = bar.Get();
    if (!fill) return;
    // The full width passed here is only a placeholder, as both ends are set below for a nonzero
    // value.
    plat::TweenWidth* tw = plat::TweenWidth::Begin(fill->gameObject(), kTweenTime, width);
    if (now != 0) {
        tw->from = fill->width();
        tw->to = target;
        tw->PlayForward();
    } else {
        // Zero empties the bar at once, so the tween just begun is switched off and removed before
        // it can write a width over the 0.
        tw->SetEnabled(false);
        if (plat::Runtime* rt = fill->gameObject()->runtime()) rt->Destroy(tw);
        fill->SetWidth(0);
    }
}

void RateBar::UpdateViewNow(int nowValue, int totalValue) {
    const int target = Store(nowValue, totalValue);
    if (plat::UISprite* fill = bar.Get()) fill->SetWidth(target);
}
