#pragma once
#include <cstdint>
#include <random>

namespace plat {

// The one random source of the client. Seedable so tests and replays can repeat a sequence;
// the ranges are computed here, not by the standard distributions, so a seed gives the same
// numbers with every standard library.
class Random {
public:
    explicit Random(uint64_t seed = 5489u);

    // The process-wide source the game draws from.
    static Random& Shared();

    void Seed(uint64_t seed);

    // Uniform int in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform float in [min, max], both ends reachable.
    float Range(float min, float max);
    // Uniform int in [0, n); 0 when n <= 0.
    int32_t Below(int32_t n);
    // Uniform float in [0, 1].
    float Value();
    // Uniform angle in degrees, [0, 360).
    float Angle();

private:
    uint64_t Uniform(uint64_t span);  // [0, span), span > 0, without modulo bias

    std::mt19937_64 engine_;
};

} // namespace plat
