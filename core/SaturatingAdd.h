#pragma once
#include <cstdint>

// a + b held at the ends of 64 bits: sums of counts or times that came from outside must not
// wrap (for signed numbers the wrap is not even defined).
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? INT64_MAX : INT64_MIN;
}
