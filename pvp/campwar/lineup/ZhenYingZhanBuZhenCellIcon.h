#pragma once
#include "pvp/lineup/PvpBuZhenCellIcon.h"

// A camp-war squad slot. After the sign-up day the squads are fixed: the slot then ignores
// taps, presses and drags altogether, without even the toolkit's own following of the pointer.
class ZhenYingZhanBuZhenCellIcon : public PvpBuZhenCellIcon {
public:
    PLAT_COMPONENT(ZhenYingZhanBuZhenCellIcon)

    void OnItemPress(bool pressed) override;
    void OnItemClick() override;
    void OnDragDropStart() override;
    void OnDragDropMove(plat::Vec2 delta) override;
    void OnDragDropRelease(plat::GameObject* surface) override;
};
