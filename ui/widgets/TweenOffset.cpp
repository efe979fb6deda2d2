/*
 * Slides a panel's clip offset by a fixed delta per physics step, worked out once in PlatForward,
 * until the clock passes the duration.
 */
#include "ui/widgets/TweenOffset.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"

void TweenOffset::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("duration", duration);
    v.Field("pn", pn);
}

float TweenOffset::Now() const {
    plat::Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    return rt ? float(rt->clock().time) : 0.0f;
}

void TweenOffset::PlatForward() {
    if (plat::UIPanel* panel = pn.Get()) panel->SetClipOffset(from);
    plat::Runtime* rt = gameObject()->runtime();
    const float step = rt ? float(rt->clock().fixedDeltaTime) : 0.0f;
    // A move shorter than one step still takes one, never a division by zero.
    const float steps = std::max(1.0f, step > 0 ? duration / step : 1.0f);
    // With a duration of 1 s and a fixed step of 0.02 s there are 50 steps, so a distance of 100
    // moves 2 per step.
    delta = (to - from) / steps;
    startTime = Now();
    start = true;
}

void TweenOffset::ResetToBeginning() {
    start = false;
    if (plat::UIPanel* panel = pn.Get()) panel->SetClipOffset(from);
}

void TweenOffset::FixedUpdate() {
    if (!start) return;
    plat::UIPanel* panel = pn.Get();
    // A panel that has gone ends the move without calling onFinished.
    if (!panel) {
        start = false;
        return;
    }
    if (Now() < startTime + duration) {
        panel->SetClipOffset(panel->clipOffset() + delta);
        return;
    }
    // Cleared before the callback, so a callback that calls PlatForward again keeps its new move
    // running.
    start = false;
    if (onFinished) onFinished();
}
