#pragma once

#include "platform/core/Component.h"

namespace ic {

class TransmissionManager;
class VehicleLamp;

// Drives from a desktop: arrows or W/A/S/D for throttle, brake and steering,
// Space for the handbrake, R for the D/R selector; a gamepad's left stick
// steers, its right trigger is the throttle, the left trigger the brake, A the
// handbrake and Y the selector. It writes the same hub as the on-screen
// controls, and only while something is held: letting go writes 0 once, so
// the on-screen pedals work whenever no key is down. Braking lights the
// vehicle's brake lamps as the on-screen brake pedal does.
class DesktopDrivingKeys : public Component {
    IC_COMPONENT(DesktopDrivingKeys)
public:
    // In R the throttle keys and trigger drive backwards, like the reverse pedal.
    Ref<TransmissionManager> transmission;
    // The driven vehicle, whose brake lamps the brake keys light; the one
    // tagged "Player" when unset (it spawns after the screen is built).
    Ref<SceneObject> Player;
    // Stick and trigger readings nearer rest than these are no input.
    float stickDeadZone = 0.15f;
    float triggerDeadZone = 0.05f;

    void Fields(FieldVisitor& f) override;
    void Update() override;
    void OnDisable() override;

private:
    void BrakeLamps(bool lit);

    bool accelHeld_ = false;
    bool brakeHeld_ = false;
    bool steerHeld_ = false;
    bool handbrakeHeld_ = false;
};

}  // namespace ic
