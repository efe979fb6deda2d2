#include "platform/runtime/Random.h"

namespace plat {

Random::Random(uint64_t seed) : engine_(seed) {}

Random& Random::Shared() {
    static Random shared(std::random_device{}());
    return shared;
}

void Random::Seed(uint64_t seed) { engine_.seed(seed); }

uint64_t Random::Uniform(uint64_t span) {
    // Reject the top partial block so every value in [0, span) is equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x;
    do {
        x = engine_();
    } while (x >= limit);
    return x % span;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(int64_t(maxExclusive) - int64_t(minInclusive));
    return static_cast<int32_t>(int64_t(minInclusive) + static_cast<int64_t>(Uniform(span)));
}

int32_t Random::Below(int32_t n) { return n <= 0 ? 0 : Range(0, n); }

float Random::Value() {
    // 24 bits: exactly the float mantissa, so 0 and 1 are both reachable and steps are even.
    return static_cast<float>(engine_() >> 40) / float((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    const float r = min + (max - min) * Value();
    // Rounding can step just past an end; keep the result inside [min, max].
    const float lo = min < max ? min : max, hi = min < max ? max : min;
    return r < lo ? lo : (r > hi ? hi : r);
}

float Random::Angle() {
    const float a = static_cast<float>(double(engine_() >> 40) * (360.0 / double(1u << 24)));
    return a >= 360.0f ? 0.0f : a;
}

} // namespace plat
