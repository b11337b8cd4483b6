/*
 * Turns keys and pad axes into one steer and one throttle target per frame, eases the stored
 * steer_ and throttle_ towards them, and hands the results to the VehicleController on the same
 * object. Without that controller, Update does nothing.
 */
#include "platform/vehicle/VehicleKeyboardInput.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"

namespace ic {
namespace {

// Opposite keys held together cancel out to 0, the same as no key.
float Axis(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

// The stronger of the keyboard and the pad.
float Stronger(float a, float b) { return std::abs(a) >= std::abs(b) ? a : b; }

}  // namespace

IC_REGISTER_COMPONENT(VehicleKeyboardInput);

void VehicleKeyboardInput::Fields(FieldVisitor& f) {
    f("pedalRate", pedalRate);
    f("steerRate", steerRate);
}

void VehicleKeyboardInput::Awake() { vehicle_ = GetComponent<VehicleController>(); }

void VehicleKeyboardInput::Update() {
    if (!vehicle_) return;
    const float keySteer = Axis(Input::GetKey(KeyCode::LeftArrow) || Input::GetKey(KeyCode::A),
                                Input::GetKey(KeyCode::RightArrow) || Input::GetKey(KeyCode::D));
    const float keyThrottle = Axis(Input::GetKey(KeyCode::DownArrow) || Input::GetKey(KeyCode::S),
                                   Input::GetKey(KeyCode::UpArrow) || Input::GetKey(KeyCode::W));
    const float padSteer = Input::GetGamepadAxis(1, "left x");
    const float padThrottle = Input::GetGamepadAxis(1, "right trigger") - Input::GetGamepadAxis(1, "left trigger");
    // On a tie Stronger keeps its first argument, so a held key wins over a stick pushed fully the
    // other way.
    const float steerTarget = Stronger(keySteer, padSteer);
    const float throttleTarget = Stronger(keyThrottle, padThrottle);

    const float dt = Time::deltaTime();
    // The step scales with frame time: at 2.5 per second, centre to full lock takes 0.4 s at any
    // frame rate.
    steer_ = maths::MoveTowards(steer_, steerTarget, steerRate * dt);
    throttle_ = maths::MoveTowards(throttle_, throttleTarget, pedalRate * dt);
    vehicle_->SetSteerInput(steer_);
    // Reversing is a negative throttle: the package brakes first while still rolling forward.
    vehicle_->SetThrottleInput(throttle_);
    // Written every frame, so a brake value set elsewhere on this car is overwritten here.
    vehicle_->SetBrakeInput(0.0f);
    vehicle_->SetHandbrakeInput(Input::GetKey(KeyCode::Space) ? 1.0f : 0.0f);
}

}  // namespace ic
