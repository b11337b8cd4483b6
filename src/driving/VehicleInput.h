#pragma once

#include "platform/core/Component.h"

namespace ic {

class VehicleController;

// Sits on the player vehicle. Each physics step it moves its four values
// towards what the controls ask for, at fixed rates per step, and writes them
// into the vehicle. Steering comes from the hub, the wheel or the tilt sensor
// by the saved control scheme.
class VehicleInput : public Component {
    IC_COMPONENT(VehicleInput)
public:
    static constexpr float kArrowSteerStep = 0.05f;
    static constexpr float kTiltSteerStep = 0.1f;
    static constexpr float kAccelStep = 0.05f;
    static constexpr float kBrakeStep = 0.1f;
    static constexpr float kHandbrakeStep = 0.5f;

    void Start() override;
    void FixedUpdate() override;

    virtual void GetInput();
    virtual void ApplyInput();

    float Steer() const { return steer_; }
    float Accell() const { return accell_; }
    float Brake() const { return brake_; }
    float Handbrake() const { return handbrake_; }

private:
    void SteerTowards(float target, float step);

    Ref<VehicleController> vehicleController;
    float steer_ = 0.0f;
    float accell_ = 0.0f;
    float brake_ = 0.0f;
    float handbrake_ = 0.0f;
    // Desktop keys steered and the steering has not yet come back to the hub's
    // value: until then it follows the hub, so letting go of a key in the wheel
    // scheme eases back instead of snapping to the wheel.
    bool keysSteering_ = false;
};

}  // namespace ic
