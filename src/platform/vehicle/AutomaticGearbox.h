#pragma once

#include <string>
#include <vector>

namespace ic {

struct GearboxSettings {
    std::vector<float> forwardRatios;
    float reverseRatio = 3.3f;
    float finalDrive = 3.9f;
    float shiftTime = 0.25f;  // seconds without drive while a shift is made
    float upshiftRpm = 6000;
    float downshiftRpm = 2800;
};

// Chooses the gear by itself: -1 reverse, 0 neutral, 1 and up forward.
// Throttle one way engages first or reverse once the car is nearly still
// (moving the other way it brakes first, which is the controller's part);
// standing still without throttle it drops to neutral. Forward gears change
// up at the upshift revolutions and down at the downshift revolutions, when the
// lower gear would not be near the upshift point at once.
class AutomaticGearbox {
public:
    // Below this ground speed (m/s) the car counts as still enough to change direction.
    static constexpr float kStill = 1.0f;

    void Update(const GearboxSettings& settings, float dt, float throttle, float forwardSpeed, float wheelRpm);
    void Reset();

    int gear() const { return gear_; }
    bool shifting() const { return shiftLeft_ > 0; }
    // Engine turns per wheel turn in the current gear, final drive included; 0 in neutral.
    float Ratio(const GearboxSettings& settings) const;
    // "R", "N" or the gear number.
    std::string GearText() const;

private:
    void Shift(int gear, float time);

    int gear_ = 0;
    float shiftLeft_ = 0;
};

}  // namespace ic
