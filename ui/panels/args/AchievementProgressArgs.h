#pragma once
#include <cstdint>

#include "ui/panels/PANEL_ID.h"

// What the achievement pop-up (5001) is opened with: the finished achievement's id.
struct AchievementProgressArgs {
    static constexpr PANEL_ID panel = PANEL_ID::AchievementProgressPanel;
    int32_t achievementId = 0;
};
