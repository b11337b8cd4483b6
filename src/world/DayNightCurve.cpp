/*
 * Builds a fixed set of smoothed keys and interpolates between them; a curve that was never built
 * evaluates to 0.
 */
#include "world/DayNightCurve.h"

#include <cstddef>

namespace ic {

DayNightCurve DayNightCurve::Build() {
    DayNightCurve curve;
    curve.keys_ = {{0, 1}, {5, 1}, {6, 0}, {17, 0}, {18, 1}, {24, 1}};
    std::vector<Key>& k = curve.keys_;
    auto slope = [&k](size_t i) { return (k[i + 1].value - k[i].value) / (k[i + 1].time - k[i].time); };
    const size_t last = k.size() - 1;
    k.front().tangent = slope(0);
    k.back().tangent = slope(last - 1);
    // The key at 5:00 lies between slopes 0 and -1, so its tangent is -0.5.
    for (size_t i = 1; i < last; ++i) k[i].tangent = (slope(i - 1) + slope(i)) * 0.5f;
    return curve;
}

float DayNightCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The early returns put time strictly inside the keys, so this search stops at the last key at
    // the latest.
    size_t i = 1;
    while (keys_[i].time < time) ++i;
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per hour while s runs 0 to 1, hence the factor span.
    return h00 * a.value + h10 * span * a.tangent + h01 * b.value + h11 * span * b.tangent;
}

}  // namespace ic
