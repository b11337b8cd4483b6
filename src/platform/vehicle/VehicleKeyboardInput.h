#pragma once

#include "platform/core/Component.h"

namespace ic {

class VehicleController;

// Drives the car on this object from the keyboard and a gamepad: arrows or
// W/A/S/D, Space for the handbrake; the left stick steers, the triggers are
// throttle and brake. Pedals ease in and out at `pedalRate` per second and the
// wheel at `steerRate`, so a key press does not jerk the car.
class VehicleKeyboardInput : public Component {
    IC_COMPONENT(VehicleKeyboardInput)
public:
    float pedalRate = 3.0f;
    float steerRate = 2.5f;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;

private:
    Ref<VehicleController> vehicle_;
    float steer_ = 0.0f;
    float throttle_ = 0.0f;
};

}  // namespace ic
