/*
 * Passes touches on to optional callbacks, skipping unset ones. A release always reports true, and
 * a move leaves out the base class's handling, so the item is not dragged along.
 */
#include "ui/widgets/DragRect.h"

void DragRect::OnItemPress(bool pressed) {
    UIDragDropItem::OnItemPress(pressed);
    if (pressed) {
        if (touchBegin) touchBegin();
    } else if (touchEnd) {
        touchEnd(true);
    }
}

void DragRect::OnDragDropMove(plat::Vec2 delta) {
    if (touchMove) touchMove(delta);
}
