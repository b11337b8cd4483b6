/*
 * Brings each driver input into its own range.
 */
#include "platform/vehicle/DriverInput.h"

#include <algorithm>
#include <cmath>

namespace ic {

float DriverInput::Clamped(float value, float lo, float hi) {
    // NaN needs its own test, since std::clamp compares false on both sides and would return it
    // unchanged.
    if (std::isnan(value)) return 0;
    return std::clamp(value, lo, hi);
}

DriverInput DriverInput::Sanitized() const {
    return {Clamped(steer, -1, 1), Clamped(throttle, -1, 1), Clamped(brake, 0, 1), Clamped(handbrake, 0, 1)};
}

}  // namespace ic
