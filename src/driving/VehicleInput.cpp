/*
 * Smooths the requested controls into four stored values and writes them to the vehicle on the
 * same object. Each physics step runs GetInput before ApplyInput, so the vehicle gets values
 * computed in that step. The steering source is chosen anew each time, so a changed control scheme
 * takes effect while driving.
 */
#include "driving/VehicleInput.h"

#include "driving/ControlScheme.h"
#include "driving/GameInput.h"
#include "driving/Setir.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Maths.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleInput);

void VehicleInput::Start() { vehicleController = GetComponent<VehicleController>(); }

void VehicleInput::FixedUpdate() {
    GetInput();
    ApplyInput();
}

void VehicleInput::SteerTowards(float target, float step) { steer_ = maths::MoveTowards(steer_, target, step); }

void VehicleInput::GetInput() {
    if (GameInput::steerFromHub) keysSteering_ = true;
    if (keysSteering_) {
        SteerTowards(GameInput::steerAmount, kArrowSteerStep);
        // The hub keeps control until the steering equals its value exactly, which relies on
        // MoveTowards landing on the target instead of passing it.
        keysSteering_ = GameInput::steerFromHub || steer_ != GameInput::steerAmount;
    } else {
        switch (SavedControlScheme()) {
            case ControlScheme::Arrow:
                SteerTowards(GameInput::steerAmount, kArrowSteerStep);
                break;
            case ControlScheme::Tilt:
                SteerTowards(Input::acceleration().x, kTiltSteerStep);
                break;
            case ControlScheme::Steer:
                // The wheel's value is taken as it is, without a step limit.
                steer_ = Setir::GetInput();
                break;
        }
    }
    // At 0.05 a step, full throttle from rest takes 20 physics steps; the handbrake needs 2.
    accell_ = maths::MoveTowards(accell_, GameInput::accelAmount, kAccelStep);
    brake_ = maths::MoveTowards(brake_, GameInput::brakeAmount, kBrakeStep);
    handbrake_ = maths::MoveTowards(handbrake_, GameInput::handbrakeAmount, kHandbrakeStep);
}

void VehicleInput::ApplyInput() {
    VehicleController* vehicle = vehicleController.get();
    if (!vehicle) return;
    vehicle->SetSteerInput(steer_);
    vehicle->SetThrottleInput(accell_);
    vehicle->SetBrakeInput(brake_);
    vehicle->SetHandbrakeInput(handbrake_);
}

}  // namespace ic
