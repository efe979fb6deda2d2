/*
 * Turns a held knob into a value between 0 and 1. The press handler set up in Start only records
 * ifPress; Update polls that flag, moves the knob under the pointer and derives nowValue from the
 * knob's whole-number x. OnChanging fires on each update that shifts x, and OnChanged once after
 * release, if anything shifted during the hold.
 */
#include "ui/lists/SelfSlideBar.h"

#include <algorithm>

#include "platform/runtime/Runtime.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/Widget.h"

void SelfSlideBar::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("btn", btn);
    v.Field("uiWidget", uiWidget);
    v.Field("imgDi", imgDi);
}

int SelfSlideBar::TrackWidth() const { return uiWidget ? uiWidget->width() : 0; }

void SelfSlideBar::Start() {
    if (plat::Runtime* rt = gameObject()->runtime()) uiCamera = plat::UICamera::Find(*rt);
    if (plat::GameObject* knob = btn.Get()) {
        plat::Ref<SelfSlideBar> self(this);
        plat::UIEventListener::Get(knob)->onPress = [self](plat::GameObject*, bool pressed) {
            if (SelfSlideBar* s = self.Get()) s->ifPress = pressed;
        };
    }
    nowValue = 0;
}

void SelfSlideBar::NowValue(float value) {
    nowValue = std::clamp(value, 0.0f, 1.0f);
    // The int cast drops the fraction: on a track 150 wide, 0.333 gives 49.95 and the knob stands
    // at 49, while nowValue keeps 0.333.
    if (plat::GameObject* knob = btn.Get()) knob->SetLocalPosition({float(int(nowValue * float(TrackWidth()))), 0, 0});
}

void SelfSlideBar::Update() {
    if (!ifPress) {
        if (changing && OnChanged) OnChanged();
        changing = false;
        return;
    }
    plat::GameObject* knob = btn.Get();
    if (!knob || !uiCamera) return;
    lastPos = int(knob->localPosition().x);
    const plat::Input& in = gameObject()->runtime()->input();
    const float sw = float(in.screenWidth() > 0 ? in.screenWidth() : 1);
    const float sh = float(in.screenHeight() > 0 ? in.screenHeight() : 1);
    const plat::Vec2 px = in.pointerPosition();
    const plat::Vec2 clamped{std::clamp(px.x / sw, 0.0f, 1.0f) * sw, std::clamp(px.y / sh, 0.0f, 1.0f) * sh};
    const plat::Vec2 ui = plat::UICamera::ScreenToUI(in, clamped);
    // Placing the knob in world space first yields its x in the track's local space, which can
    // then be clamped to the width.
    knob->SetWorldPosition({ui.x, ui.y, knob->WorldPosition().z});
    const int w = TrackWidth();
    const int x = std::clamp(int(knob->localPosition().x), 0, std::max(0, w));
    knob->SetLocalPosition({float(x), 0, 0});
    // A track without width would divide by zero, so its value is 0.
    nowValue = w > 0 ? float(x) / float(w) : 0.0f;
    if (x != lastPos) {
        changing = true;
        if (OnChanging) OnChanging();
    }
}
