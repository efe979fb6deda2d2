#pragma once
#include "ui/panels/PANEL_ID.h"

// What the ranking screen (186) is opened with: the ranking it shows first.
struct RankingArgs {
    static constexpr PANEL_ID panel = PANEL_ID::RankingPanel;
    int rankId = 0;
};
