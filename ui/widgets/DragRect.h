#pragma once
#include <functional>

#include "platform/widgets/UIDragDropItem.h"

// The touch area of the aeroplane mini-game's battle screen: reports press, drag and release
// to the callbacks that screen sets, and stays where it is while dragged.
class DragRect : public plat::UIDragDropItem {
public:
    PLAT_COMPONENT(DragRect)

    std::function<void()> touchBegin;
    std::function<void(bool showTask)> touchEnd;
    std::function<void(plat::Vec2 delta)> touchMove;

    void OnItemPress(bool pressed) override;
    void OnDragDropMove(plat::Vec2 delta) override;
};
