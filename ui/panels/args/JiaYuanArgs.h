#pragma once
#include "ui/panels/PANEL_ID.h"

// What a home screen (1106 the own, 1114 a visited one) is opened with: 0 the own home, 1 a
// visited one.
struct JiaYuanArgs {
    static constexpr PANEL_ID panel = PANEL_ID::JiaYuanPanel;
    static constexpr PANEL_ID copies[] = {PANEL_ID::JiaYuanPanel1};
    int type = 0;
};
