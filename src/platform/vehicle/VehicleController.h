#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/vehicle/AutomaticGearbox.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/VehicleWheel.h"

namespace ic {

class Rigidbody;

// Drives a car's wheel colliders from the driver's steer, throttle, brake and
// handbrake: an engine with a torque curve, an automatic gearbox with reverse,
// brakes shared between the axles, a handbrake on its wheels, and steering that
// narrows with speed. Sits on the car's root next to its Rigidbody; each physics
// step it sets the wheels' torques and angles, each frame it places the wheel models.
class VehicleController : public Component {
    IC_COMPONENT(VehicleController)
public:
    std::vector<VehicleWheel> wheels;

    // Engine: revolutions per minute and newton-metres.
    float idleRpm = 800;
    float redLineRpm = 6500;  // the limiter cuts the drive here
    std::vector<glm::vec2> torqueCurve{{800, 150}, {2400, 220}, {4000, 250}, {5500, 232}, {6500, 200}};
    // At launch the clutch slips and holds the engine up to here at full throttle.
    float clutchRpm = 2500;
    // Drag of the closed throttle at the red line, falling to none at idle.
    float engineBrakeTorque = 40;
    float drivetrainEfficiency = 0.9f;

    // Gearbox.
    std::vector<float> gearRatios{3.5f, 2.1f, 1.4f, 1.0f, 0.8f};
    float reverseRatio = 3.3f;
    float finalDrive = 3.9f;
    float shiftTime = 0.25f;
    float upshiftRpm = 6000;
    float downshiftRpm = 2800;

    // Brakes: total torque at full pedal, and the front wheels' share of it.
    float brakeTorque = 6000;
    float brakeBalance = 0.65f;
    float handbrakeTorque = 3000;  // per handbrake wheel
    bool antiLock = true;
    bool tractionControl = true;

    // Steering: full lock up to fullLockSpeed, narrowing to highSpeedSteerAngle at
    // highSpeedSteerSpeed (degrees, km/h); the wheels turn at most steerSpeed degrees a second.
    float maxSteerAngle = 35;
    float highSpeedSteerAngle = 8;
    float fullLockSpeed = 20;
    float highSpeedSteerSpeed = 140;
    float steerSpeed = 250;

    // Air drag: newtons per (metre per second) squared.
    float airResistance = 0.9f;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

    // The driver's controls; see DriverInput for ranges.
    void SetInput(const DriverInput& input) { input_ = input.Sanitized(); }
    void SetSteerInput(float steer) { input_.steer = DriverInput::Clamped(steer, -1, 1); }
    void SetThrottleInput(float throttle) { input_.throttle = DriverInput::Clamped(throttle, -1, 1); }
    void SetBrakeInput(float brake) { input_.brake = DriverInput::Clamped(brake, 0, 1); }
    void SetHandbrakeInput(float handbrake) { input_.handbrake = DriverInput::Clamped(handbrake, 0, 1); }
    const DriverInput& input() const { return input_; }
    float steerInput() const { return input_.steer; }
    float throttleInput() const { return input_.throttle; }
    float brakeInput() const { return input_.brake; }
    float handbrakeInput() const { return input_.handbrake; }

    // Along the car's forward axis; negative going backwards.
    float speed() const { return speed_; }
    float speedKmh() const { return speed_ * 3.6f; }
    // -1 reverse, 0 neutral, 1 and up forward; as text "R", "N", "1" ...
    int gear() const { return gearbox_.gear(); }
    std::string gearText() const { return gearbox_.GearText(); }
    bool isShifting() const { return gearbox_.shifting(); }
    // The way the gear drives the car: 1 forward, -1 backwards, 0 in neutral.
    int driveDirection() const { return gear() > 0 ? 1 : gear() < 0 ? -1 : 0; }
    float engineRpm() const { return engineRpm_; }
    // The share of the engine's torque in use, 0..1 (the engine sound's load).
    float engineLoad() const { return engineLoad_; }
    // The steered wheels' angle now, degrees, positive right.
    float currentSteerAngle() const { return steerAngle_; }
    // The speed at the red line in the top gear, metres per second.
    float MaxForwardSpeed() const;

private:
    GearboxSettings Gearbox() const;
    float DrivenWheelRpm() const;
    void UpdateEngine(float dt, float wheelRpm);
    void ApplyTorques();
    void ApplySteering(float dt);

    Ref<Rigidbody> body_;
    DriverInput input_;
    AutomaticGearbox gearbox_;
    float speed_ = 0;
    float engineRpm_ = 0;
    float engineLoad_ = 0;
    float steerAngle_ = 0;
};

}  // namespace ic
