#pragma once
#include <string>

#include "ui/panels/PANEL_ID.h"

// What the payment-method panel (1014) is opened with: the order text it pays.
struct ChongZhiMethodArgs {
    static constexpr PANEL_ID panel = PANEL_ID::ChongZhiMethodPanel;
    std::string ext{};
};
