#include "pvp/campwar/lineup/ZhenYingZhanBuZhenCellIcon.h"

#include "pvp/campwar/lineup/ZhenYingZhanBuZhenPanel.h"

void ZhenYingZhanBuZhenCellIcon::OnItemPress(bool pressed) {
    if (ZhenYingZhanBuZhenPanel::Editable()) PvpBuZhenCellIcon::OnItemPress(pressed);
}

void ZhenYingZhanBuZhenCellIcon::OnItemClick() {
    if (ZhenYingZhanBuZhenPanel::Editable()) PvpBuZhenCellIcon::OnItemClick();
}

void ZhenYingZhanBuZhenCellIcon::OnDragDropStart() {
    if (ZhenYingZhanBuZhenPanel::Editable()) PvpBuZhenCellIcon::OnDragDropStart();
}

void ZhenYingZhanBuZhenCellIcon::OnDragDropMove(plat::Vec2 delta) {
    if (ZhenYingZhanBuZhenPanel::Editable()) PvpBuZhenCellIcon::OnDragDropMove(delta);
}

// A drag that began on the sign-up day still lands, so the slot goes home either way.
void ZhenYingZhanBuZhenCellIcon::OnDragDropRelease(plat::GameObject* surface) {
    if (ZhenYingZhanBuZhenPanel::Editable() || ifMv) PvpBuZhenCellIcon::OnDragDropRelease(surface);
}
