#pragma once

#include <string>

#include "platform/core/Component.h"

namespace ic {

class Text;
class VehicleController;

// The rev and speed gauges of the driving screen: two needles turned about
// their z axis, a revolutions read-out and the gear letter. Only the offline
// and extreme drives show it.
class SpeedoMeter : public Component {
    IC_COMPONENT(SpeedoMeter)
public:
    // Each frame the rev needle keeps this share of its distance to the target.
    static constexpr float kNeedleKeep = 0.8f;
    // Needle angles (Euler z) at zero and at full scale. The rev needle sweeps
    // 420 degrees, more than a turn, and the smoothing works on these raw
    // numbers, so 520 is not written as 160.
    static constexpr float kRevZeroAngle = 520.0f;
    static constexpr float kRevFullAngle = 100.0f;
    static constexpr float kSpeedZeroAngle = 505.0f;
    static constexpr float kSpeedFullAngle = 100.0f;
    static constexpr float kDefaultMaxSpeed = 250.0f;
    static constexpr float kDefaultMaxRpm = 10000.0f;

    Ref<SceneObject> needleRPM;
    Ref<SceneObject> needleSpeed;
    Ref<Text> RPMText;
    Ref<Text> GearText;
    // Full needle deflection, km/h and revolutions per minute.
    float maxSpeed = kDefaultMaxSpeed;
    float maxRPM = kDefaultMaxRpm;
    float currentRPM = 0.0f;
    float currentSpeed = 0.0f;

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

    // One frame of the gauges from the vehicle's gear, revolutions per minute and km/h.
    void ShowReadings(int gear, float rpm, float speed);

    // "R" reversing, "N" in neutral, else the gear's number.
    static std::string GearLetter(int gear);
    float rpmNeedleAngle() const { return angle; }
    float speedNeedleAngle() const { return anglespeed; }

private:
    Ref<SceneObject> player;
    Ref<VehicleController> vehicleController;
    float startAngle = kRevZeroAngle;
    float endAngle = kRevFullAngle;
    float startAngleSpeed = kSpeedZeroAngle;
    float endAngleSpeed = kSpeedFullAngle;
    float angle = 0.0f;
    float anglespeed = 0.0f;
};

}  // namespace ic
