#pragma once

struct StaticTitleVo;

// What the title preview (1191) is opened with: the title row it shows.
struct AchievementPreviewArgs {
    const StaticTitleVo* title = nullptr;
};
