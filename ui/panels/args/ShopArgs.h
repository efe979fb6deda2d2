#pragma once
#include "ui/panels/PANEL_ID.h"

// What the shop (364) is opened with: the tab it shows first.
struct ShopArgs {
    static constexpr PANEL_ID panel = PANEL_ID::ShopPanel;
    int tab = 0;
};
