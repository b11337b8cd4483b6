/*
 * Interpolates the steering limit between two speeds, treating forward and backward travel alike.
 */
#include "platform/vehicle/SpeedSensitiveSteering.h"

#include <algorithm>
#include <cmath>

namespace ic {

float SpeedSensitiveSteering::LimitAt(float speedKmh) const {
    const float speed = std::abs(speedKmh);
    // A range without width gives full lock, which also keeps the division below from meeting
    // zero.
    if (!(highSpeed > fullLockSpeed) || speed <= fullLockSpeed) return maxAngle;
    const float t = std::min((speed - fullLockSpeed) / (highSpeed - fullLockSpeed), 1.0f);
    // At 80 km/h the defaults give t = 0.5, so 35 - 27 * 0.5 = 21.5 degrees.
    return maxAngle + (highSpeedAngle - maxAngle) * t;
}

}  // namespace ic
