#pragma once

namespace ic {

// What the driver asks of a vehicle. Steer -1 (full left) to 1 (full right);
// throttle -1 to 1, negative driving backwards (the reverse pedal); brake and
// handbrake 0 to 1. Values beyond are clamped and NaN counts as 0.
struct DriverInput {
    float steer = 0;
    float throttle = 0;
    float brake = 0;
    float handbrake = 0;

    static float Clamped(float value, float lo, float hi);
    DriverInput Sanitized() const;
};

}  // namespace ic
