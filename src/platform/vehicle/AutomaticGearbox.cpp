/*
 * Picks a gear in two stages: Update first settles the direction from throttle and ground speed,
 * then moves through the forward gears by the revolutions the wheels imply. Shift sets the gear
 * and its countdown together, and while the countdown runs no further change by revolutions is
 * made. Direction changes ignore the countdown and clear it.
 */
#include "platform/vehicle/AutomaticGearbox.h"

#include <algorithm>
#include <cmath>

namespace ic {
namespace {

// Throttle beyond this counts as asking to go.
constexpr float kPressed = 0.05f;
// Standing this still without throttle drops the gearbox to neutral.
constexpr float kStopped = 0.3f;
// A downshift waits until the lower gear would run this far below the upshift point.
constexpr float kDownshiftMargin = 0.9f;

}  // namespace

void AutomaticGearbox::Reset() {
    gear_ = 0;
    shiftLeft_ = 0;
}

void AutomaticGearbox::Shift(int gear, float time) {
    gear_ = gear;
    shiftLeft_ = time;
}

float AutomaticGearbox::Ratio(const GearboxSettings& settings) const {
    if (gear_ < 0) return settings.reverseRatio * settings.finalDrive;
    if (gear_ == 0 || settings.forwardRatios.empty()) return 0;
    const size_t index = static_cast<size_t>(gear_ - 1);
    // The index is limited again because the settings passed here may hold fewer ratios than those
    // of the last Update.
    return settings.forwardRatios[std::min(index, settings.forwardRatios.size() - 1)] * settings.finalDrive;
}

std::string AutomaticGearbox::GearText() const {
    if (gear_ < 0) return "R";
    if (gear_ == 0) return "N";
    return std::to_string(gear_);
}

void AutomaticGearbox::Update(const GearboxSettings& settings, float dt, float throttle, float forwardSpeed,
                              float wheelRpm) {
    if (shiftLeft_ > 0) shiftLeft_ = std::max(shiftLeft_ - dt, 0.0f);
    const int wanted = throttle > kPressed ? 1 : throttle < -kPressed ? -1 : 0;
    const int top = static_cast<int>(settings.forwardRatios.size());
    // With no forward ratios only reverse and neutral are possible, and returning here keeps the
    // code below from indexing an empty list.
    if (top == 0) {
        gear_ = wanted < 0 && forwardSpeed < kStill ? -1 : 0;
        return;
    }
    if (wanted > 0 && gear_ <= 0 && forwardSpeed > -kStill) {
        Shift(1, 0);
    } else if (wanted < 0 && gear_ >= 0 && forwardSpeed < kStill) {
        Shift(-1, 0);
    } else if (wanted == 0 && gear_ != 0 && std::abs(forwardSpeed) < kStopped) {
        Shift(0, 0);
    }
    // If the ratio list has become shorter, the gear drops to the new top, which keeps the lookups
    // below in bounds.
    gear_ = std::min(gear_, top);
    if (gear_ < 1 || shiftLeft_ > 0) return;

    const float turning = std::abs(wheelRpm) * settings.finalDrive;
    const float rpm = turning * settings.forwardRatios[static_cast<size_t>(gear_ - 1)];
    if (rpm > settings.upshiftRpm && gear_ < top) {
        Shift(gear_ + 1, settings.shiftTime);
    } else if (gear_ > 1 && rpm < settings.downshiftRpm &&
               turning * settings.forwardRatios[static_cast<size_t>(gear_ - 2)] < kDownshiftMargin * settings.upshiftRpm) {
        Shift(gear_ - 1, settings.shiftTime);
    }
}

}  // namespace ic
