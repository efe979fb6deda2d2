#pragma once
#include <cstdint>

#include "ui/panels/PANEL_ID.h"

// What the power-rise count-up (211) is opened with: a rise of the total power. The first
// starts the count-up; one that comes while it runs adds to it.
struct LevelUpAnimArgs {
    static constexpr PANEL_ID panel = PANEL_ID::LevelUpAnimPanel;
    int32_t rise = 0;
};
