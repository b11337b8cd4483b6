/*
 * Merges keyboard and gamepad readings into the shared input hub once a frame. Each control
 * becomes an optional number, where empty means not in use and 0 is a real reading. A held flag
 * per control remembers the last frame, so the hub is written during use and once more on release,
 * then left to the other writers. The selector is handled first because the throttle's sign
 * depends on it. Disabling the component releases everything that is still held.
 */
#include "driving/DesktopDrivingKeys.h"

#include <cmath>
#include <optional>

#include "driving/GameInput.h"
#include "driving/TransmissionManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/input/Input.h"
#include "vehicle/VehicleLamp.h"

namespace ic {
namespace {

constexpr int kPad = 1;
constexpr KeyCode kHandbrakeButton = KeyCode::JoystickButton0;
constexpr KeyCode kSelectorButton = static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + 3);

bool Held(KeyCode a, KeyCode b) { return Input::GetKey(a) || Input::GetKey(b); }

// The stronger of two readings of the same control; none when neither is in use.
std::optional<float> Stronger(std::optional<float> a, std::optional<float> b) {
    if (!a) return b;
    if (!b) return a;
    // Compared by size without the sign, so a key at -1 beats a stick at 0.3; on a tie the first
    // reading, the keys here, stays.
    return std::fabs(*b) > std::fabs(*a) ? b : a;
}

// A reading past the dead zone is passed on whole, not rescaled: with a zone of 0.15, a stick at
// 0.16 gives 0.16.
std::optional<float> Beyond(float reading, float deadZone) {
    if (std::fabs(reading) <= deadZone) return std::nullopt;
    return reading;
}

// Both keys together give 0, not empty: the control still counts as held, and steering is kept
// straight.
std::optional<float> KeyAxis(bool negative, bool positive) {
    if (!negative && !positive) return std::nullopt;
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

// The hub gets the value while the control is held and 0 once as it lets go.
void Drive(bool& held, std::optional<float> value, void (*write)(float)) {
    if (value) {
        write(*value);
    } else if (held) {
        write(0.0f);
    }
    // Stored last, since the release branch needs to know the state of the frame before.
    held = value.has_value();
}

}  // namespace

IC_REGISTER_COMPONENT(DesktopDrivingKeys);

void DesktopDrivingKeys::Fields(FieldVisitor& f) {
    f("transmission", transmission);
    f("Player", Player);
    f("stickDeadZone", stickDeadZone);
    f("triggerDeadZone", triggerDeadZone);
}

void DesktopDrivingKeys::Update() {
    TransmissionManager* selector = transmission.get();
    if (selector && (Input::GetKeyDown(KeyCode::R) || Input::GetKeyDown(kSelectorButton))) {
        if (selector->reverseSelected()) {
            selector->TombolTransmissionD();
        } else {
            selector->TombolTransmissionR();
        }
    }
    // Read after the selector keys, so a throttle held during the switch changes direction in the
    // same frame. Without a selector it is forward.
    const float direction = selector && selector->reverseSelected() ? -1.0f : 1.0f;

    std::optional<float> throttle = Stronger(KeyAxis(false, Held(KeyCode::UpArrow, KeyCode::W)),
                                             Beyond(Input::GetGamepadAxis(kPad, "right trigger"), triggerDeadZone));
    // The sign goes on after the two readings are compared: a trigger at 0.4 in reverse reaches
    // the hub as -0.4.
    if (throttle) *throttle *= direction;
    Drive(accelHeld_, throttle, GameInput::VehicleAccel);

    const bool wasBraking = brakeHeld_;
    Drive(brakeHeld_,
          Stronger(KeyAxis(false, Held(KeyCode::DownArrow, KeyCode::S)),
                   Beyond(Input::GetGamepadAxis(kPad, "left trigger"), triggerDeadZone)),
          GameInput::VehicleBrake);
    // Only on a change: calling it every frame would keep putting out lamps that the on-screen
    // pedal had lit.
    if (brakeHeld_ != wasBraking) BrakeLamps(brakeHeld_);

    Drive(steerHeld_,
          Stronger(KeyAxis(Held(KeyCode::LeftArrow, KeyCode::A), Held(KeyCode::RightArrow, KeyCode::D)),
                   Beyond(Input::GetGamepadAxis(kPad, "left x"), stickDeadZone)),
          GameInput::VehicleSteer);
    // Written every frame, so it falls back to false in the same frame as the steering is
    // released.
    GameInput::steerFromHub = steerHeld_;

    Drive(handbrakeHeld_, KeyAxis(false, Held(KeyCode::Space, kHandbrakeButton)), GameInput::VehicleHandbrake);
}

void DesktopDrivingKeys::OnDisable() {
    // Hidden with the controls (the pause panel): whatever was held lets go.
    Drive(accelHeld_, std::nullopt, GameInput::VehicleAccel);
    // Ahead of the release below, which clears brakeHeld_ and with it the sign that the lamps were
    // lit from here.
    if (brakeHeld_) BrakeLamps(false);
    Drive(brakeHeld_, std::nullopt, GameInput::VehicleBrake);
    Drive(steerHeld_, std::nullopt, GameInput::VehicleSteer);
    Drive(handbrakeHeld_, std::nullopt, GameInput::VehicleHandbrake);
    GameInput::steerFromHub = false;
}

// Looks the lamps up on each change instead of keeping them, so a replaced vehicle is picked up;
// without a vehicle or lamps it does nothing.
void DesktopDrivingKeys::BrakeLamps(bool lit) {
    // A vehicle destroyed since reads as unset, and its successor is found by the tag.
    if (!Player) Player = FindWithTag("Player");
    VehicleLamp* lamp = Player ? Player->GetComponent<VehicleLamp>() : nullptr;
    if (!lamp) return;
    if (lit) {
        lamp->TombolRem();
    } else {
        lamp->TombolRemOff();
    }
}

}  // namespace ic
