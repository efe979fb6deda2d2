#pragma once
#include "ui/panels/PANEL_ID.h"

// What the line-up editor (365, above other screens, and its copy -97, the main scene's page) is
// opened with: the line-up system it edits (0 the campaign's).
struct BuZhenArgs {
    static constexpr PANEL_ID panel = PANEL_ID::BuZhenPanel2;
    static constexpr PANEL_ID copies[] = {PANEL_ID::BuZhenPanel};
    int sysId = 0;
};
