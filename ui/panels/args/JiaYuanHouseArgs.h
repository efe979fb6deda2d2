#pragma once
#include "ui/panels/PANEL_ID.h"

// What the main house (1100) is opened with: 0 the own house, 1 a visited one.
struct JiaYuanHouseArgs {
    static constexpr PANEL_ID panel = PANEL_ID::JiaYuanHousePanel;
    int type = 0;
};
