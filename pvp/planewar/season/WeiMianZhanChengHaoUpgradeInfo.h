#pragma once
#include <cstdint>

struct StaticTitleVo;

// One queued title level-up: the title and the levels before and now.
struct WeiMianZhanChengHaoUpgradeInfo {
    const StaticTitleVo* staticTitleVo = nullptr; // a row of the title table, which outlives the popup
    int32_t lastLevel = 0;
    int32_t nowLevel = 0;
};
