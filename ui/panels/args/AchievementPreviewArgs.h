#pragma once
#include "ui/panels/PANEL_ID.h"

struct StaticTitleVo;

// What the title preview (1191) is opened with: the title row it shows.
struct AchievementPreviewArgs {
    static constexpr PANEL_ID panel = PANEL_ID::AchievementPreviewPanel;
    const StaticTitleVo* title = nullptr;
};
