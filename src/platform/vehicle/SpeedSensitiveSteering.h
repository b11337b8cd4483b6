#pragma once

namespace ic {

// How far the wheels may turn at a speed: full lock up to fullLockSpeed, then
// narrowing steadily to highSpeedAngle at highSpeed (km/h, degrees).
struct SpeedSensitiveSteering {
    float maxAngle = 35;
    float highSpeedAngle = 8;
    float fullLockSpeed = 20;
    float highSpeed = 140;

    float LimitAt(float speedKmh) const;
};

}  // namespace ic
