#pragma once
#include "platform/runtime/Component.h"
#include "platform/widgets/UIEventReceiver.h"

namespace plat {

class UIScrollView;

// Put on an item inside a scroll view (or on the view's own background collider): presses and
// drags on it scroll the view, so a list can be dragged by its rows.
class UIDragScrollView : public Component, public UIEventReceiver {
public:
    PLAT_COMPONENT(UIDragScrollView)

    void Fields(FieldVisitor& v) override;

    // The view to drive; the nearest one up the parents when not set.
    Ref<UIScrollView> scrollView;

    UIScrollView* Target();

    void OnUIPress(bool pressed) override;
    void OnUIDrag(Vec2 delta) override;
};

} // namespace plat
