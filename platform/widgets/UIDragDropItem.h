#pragma once
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/widgets/UIEventReceiver.h"

namespace plat {

// Base of things the player drags and drops (a hero onto a slot, an item onto a bag cell). The
// camera's pointer events arrive here; a subclass overrides the drag-and-drop steps. While
// dragged, the object follows the pointer; on release it learns what lay under the pointer.
class UIDragDropItem : public Component, public UIEventReceiver {
public:
    PLAT_COMPONENT(UIDragDropItem)

    void Fields(FieldVisitor& v) override;

    // Follow the pointer while dragged.
    bool followPointer = true;

    bool isDragging() const { return dragging_; }

    // Hooks for subclasses.
    virtual void OnItemStart() {}
    virtual void OnItemPress(bool /*pressed*/) {}
    virtual void OnItemClick() {}
    virtual void OnDragDropStart() {}
    virtual void OnDragDropMove(Vec2 delta);
    // `surface` is the object under the pointer at release (nullptr over nothing).
    virtual void OnDragDropRelease(GameObject* /*surface*/) {}

    void Start() override { OnItemStart(); }
    void OnUIPress(bool pressed) override;
    void OnUIClick() override { OnItemClick(); }
    void OnUIDragStart() override;
    void OnUIDrag(Vec2 delta) override;
    void OnUIDragEnd() override;

private:
    bool dragging_ = false;
};

} // namespace plat
