/*
 * Supplies the flickering digits of a count-up, keeping no state between calls.
 */
#include "campaign/level/RollingNumber.h"

#include <limits>
#include <string>

#include "platform/runtime/Random.h"

// For 250 there are three digits, so low is 100 and high 1000 for the random pick.
int32_t RollingNumber::At(int32_t value, float t) {
    if (t >= kRollTime) return value;
    const size_t digits = std::to_string(value).size();
    int64_t low = 1, high = 10;
    for (size_t i = 1; i < digits; ++i) {
        low *= 10;
        // A ten-digit value would push high to 10000000000, so it is capped to fit the int32_t
        // cast.
        high = std::min<int64_t>(high * 10, std::numeric_limits<int32_t>::max());
    }
    low = std::min<int64_t>(low, std::numeric_limits<int32_t>::max());
    return plat::Random::Shared().Range(int32_t(low), int32_t(high));
}
