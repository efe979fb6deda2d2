/*
 * Keeps keys in time order and interpolates between the two around a given time. Both binary
 * searches depend on that order, which the constructor and AddKey maintain.
 */
#include "platform/runtime/Curve.h"

#include <algorithm>
#include <cmath>

namespace plat {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

// A key whose time is already present goes after the existing ones.
void Curve::AddKey(const CurveKey& key) {
    const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                     [](float t, const CurveKey& k) { return t < k.time; });
    keys_.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // NaN compares false with everything, so without this test the search below would return the
    // end and be dereferenced.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key strictly after `time`; its predecessor starts the segment.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& k0 = *(next - 1);
    const CurveKey& k1 = *next;
    const float dt = k1.time - k0.time;
    if (!std::isfinite(k0.outSlope) || !std::isfinite(k1.inSlope)) return k0.value;
    // Here k0.time <= time < k1.time, so dt is above zero. With values 0 and 10, flat slopes and s
    // = 0.5, h01 is 0.5 and the result 5.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * dt * k0.outSlope + h01 * k1.value + h11 * dt * k1.inSlope;
}

} // namespace plat
