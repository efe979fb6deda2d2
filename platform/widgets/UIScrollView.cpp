/*
 * Scrolls a panel's content under its clip window from pointer input. Press arms a drag, Drag
 * shifts the content through MoveRelative, and Update smooths the dragged distance into a
 * velocity. Releasing a drag turns that velocity into momentum, which Update then applies and
 * damps until it is slow or the content leaves the window. ContentBounds and the panel's clip rect
 * feed ConstrainOffset, whose result slows outward drags, ends coasting and sets the spring's
 * target.
 */
#include "platform/widgets/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"

namespace plat {

namespace {
// Names and values pair up by position, and the values follow the declaration order of
// ScrollMovement.
const char* const kMoveNames[] = {"Horizontal", "Vertical", "Unrestricted"};
const int kMoveValues[] = {0, 1, 2};
constexpr float kStopSpeed = 5; // UI units per second below which coasting ends
} // namespace

const EnumInfo kScrollMovementEnum{kMoveNames, kMoveValues, 3};

void UIScrollView::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("movement", movement, kScrollMovementEnum);
    v.Field("restrictWithinPanel", restrictWithinPanel);
    v.Field("disableDragIfFits", disableDragIfFits);
    v.Field("momentumAmount", momentumAmount);
    v.Field("dampenStrength", dampenStrength);
}

UIPanel* UIScrollView::panel() const { return gameObject() ? gameObject()->GetComponent<UIPanel>() : nullptr; }

Rect UIScrollView::ContentBounds() const {
    GameObject* go = gameObject();
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (Widget* w : go->GetComponentsInChildren<Widget>()) {
        // A widget on the panel's own object is not content. With no other widgets the result is
        // an empty rect at the origin.
        if (w->gameObject() == go) continue;
        const Rect r = w->LocalRect();
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.xMax(), r.yMax()}}) {
            const Vec3 world = w->gameObject()->TransformPoint(Vec3(corner));
            const Vec3 p = go->InverseTransformPoint(world);
            // The first corner seeds the box; starting from zeros would always stretch it to
            // include the origin.
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool UIScrollView::ShouldMove() const {
    if (!disableDragIfFits) return true;
    const UIPanel* p = panel();
    if (!p) return true;
    const Rect clip = p->LocalClipRect();
    const Rect b = ContentBounds();
    // The tolerance keeps rounding in the transforms from making content that fits exactly count
    // as larger.
    const bool wide = b.width > clip.width + 0.001f, tall = b.height > clip.height + 0.001f;
    switch (movement) {
    case ScrollMovement::Horizontal: return wide;
    case ScrollMovement::Vertical: return tall;
    case ScrollMovement::Unrestricted: return wide || tall;
    }
    return true;
}

// Along one axis: content [c0, c1] against window [w0, w1]. Content that fits is aligned with
// the window's start (left, or top when `top`); larger content may not leave a gap at either end.
static float ConstrainAxis(float c0, float c1, float w0, float w1, bool top) {
    // The top is the maximum because y grows upwards. Content [20, 420] in window [0, 300] gives
    // -20, closing the gap at the start; [-250, 150] gives 150, closing the one at the end.
    if (c1 - c0 <= w1 - w0) return top ? w1 - c1 : w0 - c0;
    if (c0 > w0) return w0 - c0;
    if (c1 < w1) return w1 - c1;
    return 0;
}

Vec2 UIScrollView::ConstrainOffset() const {
    const UIPanel* p = panel();
    if (!p) return {};
    const Rect clip = p->LocalClipRect();
    const Rect b = ContentBounds();
    Vec2 d{};
    if (movement != ScrollMovement::Vertical) d.x = ConstrainAxis(b.x, b.xMax(), clip.x, clip.xMax(), false);
    if (movement != ScrollMovement::Horizontal) d.y = ConstrainAxis(b.y, b.yMax(), clip.y, clip.yMax(), true);
    return d;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vec2 d = ConstrainOffset();
    if (std::fabs(d.x) < 0.001f && std::fabs(d.y) < 0.001f) return false;
    if (instant) {
        MoveRelative(d);
    } else {
        const Vec3 pos = gameObject()->localPosition();
        // The spring gets an absolute target, so true here means the move has begun, not that the
        // content is back.
        SpringPanel::Begin(gameObject(), {pos.x + d.x, pos.y + d.y, pos.z}, 13);
    }
    return true;
}

void UIScrollView::MoveRelative(Vec2 d) {
    GameObject* go = gameObject();
    const Vec3 pos = go->localPosition();
    go->SetLocalPosition({pos.x + d.x, pos.y + d.y, pos.z});
    // Content bounds are in panel space and stay put; only the window shifts there, by -d. After a
    // move by ConstrainOffset's result the next result is therefore zero.
    if (UIPanel* p = panel()) p->SetClipOffset(p->clipOffset() - d);
}

void UIScrollView::Press(bool pressed) {
    if (!IsActiveAndEnabled()) return;
    if (pressed) {
        pressed_ = true;
        currentMomentum = {};
        velocity_ = {};
        frameDrag_ = {};
        // A spring still running would keep pulling the panel while the pointer holds it.
        if (auto* sp = gameObject()->GetComponent<SpringPanel>()) sp->SetEnabled(false);
        return;
    }
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        currentMomentum = velocity_ * momentumAmount;
        moving_ = true;
        // Calling a copy lets the handler replace or clear onDragFinished while it runs.
        if (auto f = onDragFinished) f();
    }
    // A slow release, or a press without a drag, springs back right away. A faster one is left to
    // Update.
    if (restrictWithinPanel && (std::fabs(currentMomentum.x) + std::fabs(currentMomentum.y)) < kStopSpeed)
        RestrictWithinBounds(false);
}

void UIScrollView::Drag(Vec2 worldDelta) {
    if (!IsActiveAndEnabled() || !pressed_) return;
    if (!dragging_) {
        // Checked only when a drag starts, so one under way is not cut off if the content's size
        // changes.
        if (!ShouldMove()) return;
        dragging_ = true;
        if (auto f = onDragStarted) f();
    }
    // Into the panel's parent space, where its local position lives.
    GameObject* go = gameObject();
    // With a parent scale of 0.5, a world delta of 10 becomes 20 local units. A zero scale yields
    // no movement instead of a division by zero.
    Vec3 scale = go->parent() ? go->parent()->LossyScale() : Vec3::One();
    Vec2 d{scale.x != 0 ? worldDelta.x / scale.x : 0, scale.y != 0 ? worldDelta.y / scale.y : 0};
    if (movement == ScrollMovement::Horizontal) d.y = 0;
    if (movement == ScrollMovement::Vertical) d.x = 0;
    if (restrictWithinPanel) {
        // Pulling content further out of the window moves it at half speed.
        const Vec2 out = ConstrainOffset();
        // The offset points back inside, so a delta of opposite sign leads further out: offset -20
        // with delta 8 moves by 4.
        if ((out.x > 0 && d.x < 0) || (out.x < 0 && d.x > 0)) d.x *= 0.5f;
        if ((out.y > 0 && d.y < 0) || (out.y < 0 && d.y > 0)) d.y *= 0.5f;
    }
    MoveRelative(d);
    // Several drags may arrive between two updates; the velocity needs their sum.
    frameDrag_ += d;
}

void UIScrollView::Update() {
    Runtime* rt = gameObject()->runtime();
    const float dt = rt ? float(rt->clock().unscaledDeltaTime) : 0.0f;
    if (dt <= 0) return;
    if (dragging_) {
        // A drag of 10 units in 0.02 s is 500 per second, so the velocity goes from 0 to 250, then
        // 375. Holding still halves it every frame, so a pause before release weakens the
        // coasting.
        velocity_ = Vec2::Lerp(velocity_, frameDrag_ / dt, 0.5f);
        frameDrag_ = {};
        return;
    }
    if (!moving_) return;
    if (std::fabs(currentMomentum.x) + std::fabs(currentMomentum.y) >= kStopSpeed) {
        MoveRelative(currentMomentum * dt);
        // The exponential makes damping independent of frame rate: at strength 9, 0.1 s leaves
        // about 41% in one step or ten.
        currentMomentum = currentMomentum * std::exp(-dampenStrength * dt);
        if (restrictWithinPanel) {
            const Vec2 out = ConstrainOffset();
            if (std::fabs(out.x) + std::fabs(out.y) > 0.001f) {
                // moving_ stays set, so the next update takes the ending path below and reports
                // the stop.
                currentMomentum = {};
                RestrictWithinBounds(false);
            }
        }
        return;
    }
    currentMomentum = {};
    moving_ = false;
    if (restrictWithinPanel) RestrictWithinBounds(false);
    if (auto f = onStoppedMoving) f();
}

} // namespace plat
