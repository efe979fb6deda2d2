#pragma once
#include <string>

#include "ui/panels/PANEL_ID.h"

// What the reward preview (1011) is opened with: the reward string it lists.
struct BoxInfoArgs {
    static constexpr PANEL_ID panel = PANEL_ID::BoxInfoPanel;
    static constexpr PANEL_ID copies[] = {PANEL_ID::WeiMianZhanBenFuBoxInfoPanel};
    std::string drops{};
};
