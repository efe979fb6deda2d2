/*
 * Turns the runtime's pointer state into press, select, drag, drop and click events on scene
 * objects. While enabled, the camera is a hook of its runtime, and OnInput drives the gesture:
 * HitTest picks the object under the pointer, Press remembers it, held frames report drags, and
 * Release ends it. Notify delivers each event to the receivers on one object. The pressed and
 * selected objects are held as ObjRef because they may be destroyed between events.
 */
#include "platform/widgets/UICamera.h"

#include <climits>
#include <cmath>

#include "platform/runtime/BoxCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UIEventReceiver.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"

namespace plat {

namespace {
// Holds the hooked cameras of every runtime; OnEnabled appends, OnDisabled removes.
std::vector<UICamera*>& Cameras() {
    static std::vector<UICamera*> all;
    return all;
}

// Sends one event to every receiver on the object. The list is copied first because a handler
// may add or remove components.
template <class F>
void Notify(GameObject* go, F&& f) {
    if (!go || go->IsDestroying()) return;
    // The first eight enabled receivers, in component order, get the event; later ones are left
    // out.
    UIEventReceiver* found[8];
    size_t n = 0;
    for (auto& c : go->components())
        if (n < 8 && !c->IsDestroying() && c->enabled())
            if (auto* r = dynamic_cast<UIEventReceiver*>(c.get())) found[n++] = r;
    ObjRef alive(go);
    for (size_t i = 0; i < n && alive.Alive(); ++i) f(*found[i]);
}

// The depth a hit is ranked by: the object's own widget, else the deepest widget below it.
int RaycastDepth(const GameObject* go) {
    if (auto* w = go->GetComponent<Widget>()) return w->depth();
    // Stays INT_MIN when there is no widget below, which ranks the hit lowest within its panel.
    int best = INT_MIN;
    for (auto* w : go->GetComponentsInChildren<Widget>())
        if (w->depth() > best) best = w->depth();
    return best;
}
} // namespace

void UICamera::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("eventMask", eventMask);
    v.Field("dragThreshold", dragThreshold);
}

UICamera* UICamera::Find(const Runtime& rt) {
    for (UICamera* c : Cameras())
        if (c->gameObject() && c->gameObject()->runtime() == &rt) return c;
    return nullptr;
}

Vec2 UICamera::ScreenToUI(const Input& in, Vec2 px) {
    // The origin moves to the screen centre: on a 1000x800 screen with k = 0.5, pixel (1000, 800)
    // becomes (250, 200).
    const float k = UnitsPerPixel(in);
    return {(px.x - float(in.screenWidth()) / 2) * k, (px.y - float(in.screenHeight()) / 2) * k};
}

Vec2 UICamera::UIToScreen(const Input& in, Vec2 ui) {
    const float k = UnitsPerPixel(in);
    return {ui.x / k + float(in.screenWidth()) / 2, ui.y / k + float(in.screenHeight()) / 2};
}

GameObject* UICamera::HitTest(Vec2 p, const GameObject* ignore) const {
    const GameObject* me = gameObject();
    if (!me || !me->runtime()) return nullptr;
    GameObject* best = nullptr;
    int bestPanel = INT_MIN, bestWidget = INT_MIN;
    for (BoxCollider* box : me->runtime()->colliders()) {
        GameObject* go = box->gameObject();
        if (!go || box->IsDestroying() || go->IsDestroying() || !box->IsActiveAndEnabled()) continue;
        // The range check comes first because shifting a 32-bit value by a negative count, or by
        // 32 or more, is undefined.
        if (go->layer() < 0 || go->layer() > 31 || !(uint32_t(eventMask) & (1u << go->layer()))) continue;
        // Release passes the dragged object here, so neither it nor its children hide the drop
        // target.
        if (ignore && (go == ignore || go->IsChildOf(ignore))) continue;
        // One matrix per collider: centre through it, half size from its axis lengths.
        const Mat4 m = go->WorldMatrix();
        const Vec3 c = m.MultiplyPoint(box->center);
        // The length of a matrix column is the world scale of that axis: size 100 at scale 0.5
        // gives a half width of 25.
        const float sx = std::sqrt(m.m[0][0] * m.m[0][0] + m.m[1][0] * m.m[1][0] + m.m[2][0] * m.m[2][0]);
        const float sy = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1] + m.m[2][1] * m.m[2][1]);
        const float hx = std::fabs(box->size.x * sx) / 2, hy = std::fabs(box->size.y * sy) / 2;
        if (p.x < c.x - hx || p.x > c.x + hx || p.y < c.y - hy || p.y > c.y + hy) continue;
        const Widget* w = go->GetComponent<Widget>();
        const UIPanel* panel = w && w->panel() ? w->panel() : UIPanel::Find(go);
        if (panel && !panel->IsVisible(p)) continue;
        const int pd = panel ? panel->depth() : INT_MIN;
        const int wd = w ? w->depth() : RaycastDepth(go);
        // Panel depth decides first, widget depth only between equal panel depths: panel 2 with
        // widget 0 beats panel 1 with widget 50. A full tie keeps the collider listed earlier, and
        // !best admits a first hit whose depths are both INT_MIN.
        if (!best || pd > bestPanel || (pd == bestPanel && wd > bestWidget)) {
            best = go;
            bestPanel = pd;
            bestWidget = wd;
        }
    }
    return best;
}

bool UICamera::StillTakesTouches(const GameObject* go) {
    if (!go || go->IsDestroying() || !go->activeInHierarchy()) return false;
    const BoxCollider* box = go->GetComponent<BoxCollider>();
    return box && !box->IsDestroying() && box->IsActiveAndEnabled();
}

GameObject* UICamera::pressedObject() const { return static_cast<GameObject*>(pressed_.Get()); }
GameObject* UICamera::selectedObject() const { return static_cast<GameObject*>(selected_.Get()); }

void UICamera::SetSelected(GameObject* go) {
    GameObject* old = selectedObject();
    if (old == go) return;
    // Stored before the events go out, so a handler calling selectedObject() gets the new
    // selection.
    selected_ = go ? ObjRef(go) : ObjRef();
    Notify(old, [](UIEventReceiver& r) { r.OnUISelect(false); });
    Notify(go, [](UIEventReceiver& r) { r.OnUISelect(true); });
}

void UICamera::Tap(GameObject* go) {
    // Each handler may destroy the object, so the next event is sent only while it lives. Neither
    // pressed_ nor the selection changes.
    ObjRef alive(go);
    Notify(go, [](UIEventReceiver& r) { r.OnUIPress(true); });
    if (alive.Alive()) Notify(go, [](UIEventReceiver& r) { r.OnUIPress(false); });
    if (alive.Alive()) Notify(go, [](UIEventReceiver& r) { r.OnUIClick(); });
}

void UICamera::AddResizeListener(ObjRef owner, std::function<void()> fn) {
    // Each owner has one listener; adding again replaces it and moves it to the end of the call
    // order.
    RemoveResizeListener(owner);
    resize_.emplace_back(owner, std::move(fn));
}

void UICamera::RemoveResizeListener(ObjRef owner) {
    for (size_t i = 0; i < resize_.size(); ++i)
        if (resize_[i].first == owner) {
            resize_.erase(resize_.begin() + long(i));
            return;
        }
}

void UICamera::OnEnabled() {
    if (hooked_) return;
    // Remembered so that OnDisabled takes the hook off the same runtime it was added to.
    hookedRt_ = gameObject()->runtime();
    if (!hookedRt_) return;
    hookedRt_->AddHook(this);
    hooked_ = true;
    Cameras().push_back(this);
}

void UICamera::OnDisabled() {
    if (!hooked_) return;
    hookedRt_->RemoveHook(this);
    hooked_ = false;
    auto& all = Cameras();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i] == this) {
            all.erase(all.begin() + long(i));
            break;
        }
}

void UICamera::Press(GameObject* go, Vec2 ui) {
    pressed_ = go ? ObjRef(go) : ObjRef();
    pressPos_ = lastPos_ = ui;
    dragging_ = false;
    // A press on empty space passes null and so clears the selection.
    SetSelected(go);
    Notify(go, [](UIEventReceiver& r) { r.OnUIPress(true); });
}

void UICamera::Release(Vec2 ui) {
    GameObject* go = pressedObject();
    // Cleared before any event, so handlers find no pressed object during the release.
    pressed_.Reset();
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (!go) return;
    Notify(go, [](UIEventReceiver& r) { r.OnUIPress(false); });
    if (wasDragging) {
        Notify(go, [](UIEventReceiver& r) { r.OnUIDragEnd(); });
        if (GameObject* under = HitTest(ui, go))
            Notify(under, [go](UIEventReceiver& r) { r.OnUIDrop(go); });
    } else if (HitTest(ui) == go || StillTakesTouches(go)) {
        // A finger that stayed within the drag threshold tapped what it pressed, even when that
        // moved away from under it meanwhile (a panel's opening move or scale).
        Notify(go, [](UIEventReceiver& r) { r.OnUIClick(); });
    }
}

void UICamera::OnInput(Runtime& rt) {
    Input& in = rt.input();
    if (in.resized()) {
        // Iterates a copy because a callback may add or remove listeners, which would invalidate a
        // loop over resize_.
        auto copy = resize_;
        for (auto& [owner, fn] : copy)
            if (owner.Alive() && fn) fn();
    }
    const Vec2 ui = ScreenToUI(in, in.pointerPosition());
    if (in.pointerDown()) Press(HitTest(ui), ui);
    if (in.pointerHeld() && !in.pointerDown()) {
        GameObject* go = pressedObject();
        // With a threshold of 10, a press at x = 0 and moves to 8, then 12, start the drag at 12;
        // the first OnUIDrag carries 12, not 4.
        if (go && !dragging_ && Vec2::Distance(ui, pressPos_) > dragThreshold) {
            dragging_ = true;
            // The drag carries the whole movement since the press, threshold included.
            lastPos_ = pressPos_;
            Notify(go, [](UIEventReceiver& r) { r.OnUIDragStart(); });
        }
        if (go && dragging_ && !(ui == lastPos_)) {
            const Vec2 d = ui - lastPos_;
            Notify(go, [d](UIEventReceiver& r) { r.OnUIDrag(d); });
        }
        lastPos_ = ui;
    }
    if (in.pointerUp()) {
        // A drag that moved in its last frame still reports that movement.
        GameObject* go = pressedObject();
        // If the held branch already ran this frame, lastPos_ equals ui and the movement is not
        // sent twice.
        if (go && dragging_ && !(ui == lastPos_)) {
            const Vec2 d = ui - lastPos_;
            Notify(go, [d](UIEventReceiver& r) { r.OnUIDrag(d); });
        }
        Release(ui);
    }
}

} // namespace plat
