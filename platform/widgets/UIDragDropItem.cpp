/*
 * Turns the camera's raw drag events into overridable steps, with dragging_ as the shared state:
 * set at drag start, it lets moves through and is cleared at drag end.
 */
#include "platform/widgets/UIDragDropItem.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UICamera.h"

namespace plat {

void UIDragDropItem::Fields(FieldVisitor& v) {
    Component::Fields(v);
    v.Field("followPointer", followPointer);
}

void UIDragDropItem::OnDragDropMove(Vec2 delta) {
    if (!followPointer) return;
    GameObject* go = gameObject();
    go->SetWorldPosition(go->WorldPosition() + Vec3(delta));
}

void UIDragDropItem::OnUIPress(bool pressed) { OnItemPress(pressed); }

void UIDragDropItem::OnUIDragStart() {
    dragging_ = true;
    OnDragDropStart();
}

void UIDragDropItem::OnUIDrag(Vec2 delta) {
    if (dragging_) OnDragDropMove(delta);
}

void UIDragDropItem::OnUIDragEnd() {
    if (!dragging_) return;
    dragging_ = false;
    GameObject* surface = nullptr;
    // The item itself is ignored in the hit test: it follows the pointer and could otherwise hide
    // the surface beneath it.
    if (Runtime* rt = gameObject()->runtime())
        if (UICamera* cam = UICamera::Find(*rt))
            surface = cam->HitTest(UICamera::ScreenToUI(rt->input(), rt->input().pointerPosition()), gameObject());
    OnDragDropRelease(surface);
}

} // namespace plat
