#pragma once
#include <functional>

#include "platform/runtime/Component.h"
#include "platform/widgets/UIEventReceiver.h"

namespace plat {

// Single-slot pointer callbacks of one object: assigning a slot replaces what was there, so a
// panel that hooks a button twice still gets one call per click.
class UIEventListener : public Component, public UIEventReceiver {
public:
    PLAT_COMPONENT(UIEventListener)

    std::function<void(GameObject*)> onClick;
    std::function<void(GameObject*, bool)> onPress;
    std::function<void(GameObject*, Vec2)> onDrag;
    std::function<void(GameObject*, bool)> onSelect;
    std::function<void(GameObject*)> onDragStart;
    std::function<void(GameObject*)> onDragEnd;
    std::function<void(GameObject*, GameObject*)> onDrop;

    // The listener of an object, added when missing.
    static UIEventListener* Get(GameObject* go);

    void OnUIPress(bool pressed) override;
    void OnUIClick() override;
    void OnUISelect(bool selected) override;
    void OnUIDragStart() override;
    void OnUIDrag(Vec2 delta) override;
    void OnUIDragEnd() override;
    void OnUIDrop(GameObject* dragged) override;
};

} // namespace plat
