/*
 * Slides a panel's content by changing its clip offset and its position by opposite amounts on the
 * fixed step. PlatForward works out the change per step and raises the start flag; FixedUpdate
 * applies it until the duration has passed, then sets the final values and calls the handler. Stop
 * and ResetToBeginning drop the flag, which ends the move without calling the handler.
 */
#include "ui/widgets/TweenScrollView.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"

void TweenScrollView::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("from", from);
    v.Field("to", to);
    v.Field("duration", duration);
    v.Field("pn", pn);
}

float TweenScrollView::Now() const {
    plat::Runtime* rt = gameObject() ? gameObject()->runtime() : nullptr;
    return rt ? float(rt->clock().time) : 0.0f;
}

void TweenScrollView::PlatForward() {
    startPosition = gameObject()->localPosition();
    plat::UIPanel* panel = pn.Get();
    if (panel) panel->SetClipOffset(from);
    plat::Runtime* rt = gameObject()->runtime();
    const float step = rt ? float(rt->clock().fixedDeltaTime) : 0.0f;
    // The number of fixed steps in the move: 0.5 seconds at 0.02 per step is 25, so a scroll of
    // 100 changes the offset by 4 and the position by -4 each time.
    const float steps = step > 0 ? duration / step : 0.0f;
    // A move of no length ends on the first step, so the per-step change is never a division by zero.
    if (steps > 0) {
        delta = (to - from) / steps;
        const plat::Vec2 back = (from - to) / steps;
        deltaPos = {back.x, back.y, 0};
    } else {
        delta = {};
        deltaPos = {};
    }
    startTime = Now();
    start = true;
}

plat::Vec2 TweenScrollView::Stop() {
    start = false;
    plat::UIPanel* panel = pn.Get();
    // Measured from the panel's current offset: going from 0 to 100 and halted at 40, this returns
    // 60. Without a panel the whole move counts as not made.
    return panel ? to - panel->clipOffset() : to - from;
}

void TweenScrollView::ResetToBeginning() {
    start = false;
    if (plat::UIPanel* panel = pn.Get()) panel->SetClipOffset(from);
}

void TweenScrollView::FixedUpdate() {
    if (!start) return;
    plat::UIPanel* panel = pn.Get();
    // A panel lost during the move ends it without calling onFinished.
    if (!panel) {
        start = false;
        return;
    }
    plat::GameObject* moved = panel->gameObject();
    if (Now() < startTime + duration) {
        panel->SetClipOffset(panel->clipOffset() + delta);
        moved->SetLocalPosition(moved->localPosition() + deltaPos);
        return;
    }
    // The target is set outright rather than by a last delta, which removes accumulated rounding
    // and any difference between the steps planned and the steps that ran.
    panel->SetClipOffset(to);
    const plat::Vec2 whole = to - from;
    moved->SetLocalPosition(startPosition - plat::Vec3(whole.x, whole.y, 0));
    start = false;
    // The handler may start the next move; it sees this one finished.
    if (onFinished) onFinished();
}
