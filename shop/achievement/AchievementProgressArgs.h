#pragma once
#include <cstdint>

// What the achievement pop-up (5001) is opened with: the finished achievement's id.
struct AchievementProgressArgs {
    int32_t achievementId = 0;
};
