#pragma once
#include <cstdint>

#include "platform/runtime/Math.h"
#include "ui/panels/PANEL_ID.h"

// What the slot choice (303) is opened with: the body slot, the owned hero's index, and the
// slot's world position its arrow points at.
struct HeroEquipSelectArgs {
    static constexpr PANEL_ID panel = PANEL_ID::HeroEquipSelectPanel;
    int pos = 0;
    int32_t heroIndex = 0;
    plat::Vec3 screenPos{};
};
