#include "platform/widgets/UIEventListener.h"

#include "platform/runtime/GameObject.h"

namespace plat {

UIEventListener* UIEventListener::Get(GameObject* go) {
    if (!go) return nullptr;
    if (auto* l = go->GetComponent<UIEventListener>()) return l;
    return go->AddComponent<UIEventListener>();
}

// A callback may destroy or replace this listener; each call copies the slot first so the
// function being run stays alive until it returns.
void UIEventListener::OnUIPress(bool pressed) {
    if (auto f = onPress) f(gameObject(), pressed);
}
void UIEventListener::OnUIClick() {
    if (auto f = onClick) f(gameObject());
}
void UIEventListener::OnUISelect(bool selected) {
    if (auto f = onSelect) f(gameObject(), selected);
}
void UIEventListener::OnUIDragStart() {
    if (auto f = onDragStart) f(gameObject());
}
void UIEventListener::OnUIDrag(Vec2 delta) {
    if (auto f = onDrag) f(gameObject(), delta);
}
void UIEventListener::OnUIDragEnd() {
    if (auto f = onDragEnd) f(gameObject());
}
void UIEventListener::OnUIDrop(GameObject* dragged) {
    if (auto f = onDrop) f(gameObject(), dragged);
}

} // namespace plat
