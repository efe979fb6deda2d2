#pragma once
#include <cstdint>

// The count-up of the level and power overlays: for the first half second a random number with
// as many digits as the value, then the value itself.
struct RollingNumber {
    static constexpr float kRollTime = 0.5f;
    // The number to show `t` seconds after the start.
    static int32_t At(int32_t value, float t);
};
