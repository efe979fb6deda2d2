#pragma once
#include <cstdint>

// What the artifact popup (1031) is opened with: the hero template whose artifact row it shows.
struct ShenQiInfoArgs {
    int32_t templateId = 0;
};
