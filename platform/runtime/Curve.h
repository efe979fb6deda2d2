#pragma once
#include <vector>

namespace plat {

// One key of an animation curve: the value at a time and the slopes going in and out of it.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
    bool operator==(const CurveKey&) const = default;
};

// A curve through keys, cubic Hermite between neighbours, flat beyond the ends (a time before
// the first key gives its value, after the last the last value). An infinite slope makes a step:
// the value holds until the next key. Used by tweens.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<CurveKey> keys);  // any order; kept sorted by time

    void AddKey(const CurveKey& key);
    const std::vector<CurveKey>& Keys() const { return keys_; }

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<CurveKey> keys_;
};

} // namespace plat
