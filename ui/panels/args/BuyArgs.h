#pragma once
#include <cstdint>

#include "ui/panels/PANEL_ID.h"

// What the item dialog (2003) is opened with to show one item alone (a reward preview): one of
// the item, the use controls hidden, the number group kept when asked.
struct BuyArgs {
    static constexpr PANEL_ID panel = PANEL_ID::BuyPanel;
    int32_t itemId = 0;
    bool keepNumGroup = false;
};
