/*
 * Turns scene paths into pointer input and the frames that react to it. An action looks up the
 * object, converts the centre of its collider or widget to pixels, puts the pointer down there and
 * runs a frame; Release then lifts the pointer wherever the runtime's input last had it. Press,
 * Tap, Click and Drag share PressAt, and Type builds on Click. A failed step stores its reason
 * through Fail, and a later success does not clear it.
 */
#include "platform/widgets/UiDriver.h"

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"

namespace plat {

UiDriver::UiDriver(Runtime& rt, std::function<void()> frame) : rt_(rt), frame_(std::move(frame)) {}

void UiDriver::EnsureCamera() {
    if (!UICamera::Find(rt_)) rt_.Create("UICamera")->AddComponent<UICamera>();
}

void UiDriver::Step() {
    if (frame_) frame_();
    else rt_.Frame(1.0 / 60.0);
}

bool UiDriver::Fail(std::string why) {
    error_ = std::move(why);
    return false;
}

GameObject* UiDriver::Find(std::string_view path) const { return rt_.FindByPath(path); }

// The collider wins over the widget because its centre can be offset from the widget's rectangle.
// With neither component there is no point to give, and out stays untouched.
bool UiDriver::ScreenPoint(const GameObject* go, Vec2& out) const {
    Vec2 ui;
    if (auto* box = go->GetComponent<BoxCollider>()) {
        ui = go->TransformPoint(box->center).xy();
    } else if (auto* w = go->GetComponent<Widget>()) {
        ui = w->WorldRect().center();
    } else {
        return false;
    }
    out = UICamera::UIToScreen(const_cast<Runtime&>(rt_).input(), ui);
    return true;
}

namespace {
std::string PathOf(const GameObject* go) {
    std::string path;
    for (; go; go = go->parent()) path = path.empty() ? std::string(go->name()) : std::string(go->name()) + "/" + path;
    return path;
}
} // namespace

bool UiDriver::Press(std::string_view path) { return PressAt(path, false); }

bool UiDriver::Tap(std::string_view path) {
    if (!PressAt(path, true)) return false;
    return Release();
}

// With visibleOnly false the pointer goes down at the centre whatever covers it. With it true, px
// may first move to another point of the box that the hit test grants to this object.
bool UiDriver::PressAt(std::string_view path, bool visibleOnly) {
    GameObject* go = Find(path);
    if (!go) return Fail("no object at " + std::string(path));
    Vec2 px;
    if (!ScreenPoint(go, px)) return Fail("nothing to press on " + std::string(path));
    // Only what takes taps, itself or through a button around it: a bare text elsewhere ("tap
    // anywhere to close") is a place on the screen, and whatever lies there takes the tap.
    bool takesTaps = false;
    for (const GameObject* g = go; g && !takesTaps; g = g->parent()) takesTaps = g->GetComponent<BoxCollider>() != nullptr;
    if (const UICamera* cam = visibleOnly && takesTaps ? UICamera::Find(rt_) : nullptr) {
        const Input& in = rt_.input();
        // What the tap lands on: the object itself (or the button a bare label sits in) first; a
        // child with a handler of its own (an icon in a row) only where nothing else is left.
        const auto lands = [&](Vec2 screen, bool orChild) {
            // A hit on an ancestor also counts, so a label inside a button is reached through the
            // button's collider.
            const GameObject* hit = cam->HitTest(UICamera::ScreenToUI(in, screen));
            return hit && (hit == go || go->IsChildOf(hit) || (orChild && hit->IsChildOf(go)));
        };
        // Taken at the centre before the search can move px, so the failure message names what
        // lies over the middle.
        const GameObject* cover = cam->HitTest(UICamera::ScreenToUI(in, px));
        const auto* box = go->GetComponent<BoxCollider>();
        const auto find = [&](bool orChild) {
            if (lands(px, orChild)) return true;
            if (!box) return false;
            // Six steps give a 7 x 7 grid of points. The factor 0.96 keeps them off the edges: a
            // box 100 wide is probed from -48 to +48 around its centre, 16 apart.
            constexpr int kSteps = 6;
            for (int j = 0; j <= kSteps; ++j)
                for (int i = 0; i <= kSteps; ++i) {
                    const Vec3 local = box->center + Vec3{box->size.x * (float(i) / kSteps - 0.5f) * 0.96f,
                                                          box->size.y * (float(j) / kSteps - 0.5f) * 0.96f, 0};
                    const Vec2 screen = UICamera::UIToScreen(in, go->TransformPoint(local).xy());
                    if (lands(screen, orChild)) {
                        px = screen;
                        return true;
                    }
                }
            return false;
        };
        // The whole grid is tried strictly before a child with its own collider is accepted, so a
        // free spot of the object itself beats a child lying over its centre.
        if (!find(false) && !find(true))
            return Fail(std::string(path) + " cannot be tapped: " +
                        (cover ? "it lies under " + PathOf(cover) : std::string("nothing takes a tap there")));
    }
    rt_.input().PointerDown(px);
    Step();
    return true;
}

bool UiDriver::Release() {
    rt_.input().PointerUp(rt_.input().pointerPosition());
    Step();
    return true;
}

bool UiDriver::Click(std::string_view path) {
    if (!Press(path)) return false;
    return Release();
}

bool UiDriver::Drag(std::string_view path, Vec2 uiDelta, int steps) {
    if (!Press(path)) return false;
    // Zero or negative steps would skip the loop and release without having moved.
    if (steps < 1) steps = 1;
    const float k = UICamera::UnitsPerPixel(rt_.input());
    const Vec2 start = rt_.input().pointerPosition();
    for (int i = 1; i <= steps; ++i) {
        // Dividing by units per pixel turns the UI distance into pixels. With 0.5 units per pixel,
        // 100 units in 5 steps put the pointer 40, 80 and finally 200 pixels from the start. Each
        // position is measured from the start, so rounding does not add up.
        rt_.input().PointerMove(start + uiDelta * (float(i) / float(steps)) / k);
        Step();
    }
    return Release();
}

bool UiDriver::Type(std::string_view path, const std::string& text) {
    GameObject* go = Find(path);
    if (!go) return Fail("no object at " + std::string(path));
    auto* input = go->GetComponent<UIInput>();
    if (!input) return Fail("no input field at " + std::string(path));
    if (!Click(path)) return false;
    // The click lands on whatever covers the field, so the focus is checked before text is
    // inserted.
    if (!input->isSelected()) return Fail("input field at " + std::string(path) + " did not take the focus");
    input->Insert(text);
    Step();
    return true;
}

std::string UiDriver::LabelText(std::string_view path) {
    GameObject* go = Find(path);
    auto* label = go ? go->GetComponent<UILabel>() : nullptr;
    return label ? label->printedText() : std::string();
}

UIPanel* UiDriver::FindPanel(std::string_view name) {
    std::vector<UIPanel*> panels;
    UIPanel::CollectPanels(rt_, panels);
    for (auto* p : panels)
        if (p->gameObject()->name() == name) return p;
    return nullptr;
}

} // namespace plat
