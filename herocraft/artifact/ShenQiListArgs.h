#pragma once
#include <cstdint>

// What the artifact list (298) is opened with: the hero template whose artifact it turns to.
struct ShenQiListArgs {
    int32_t templateId = 0;
};
