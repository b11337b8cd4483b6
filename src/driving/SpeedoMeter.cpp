/*
 * Turns the player vehicle's gear, revolutions and speed into needle angles and text. Start hides
 * the object unless the saved game type is one of two, and otherwise looks the vehicle up once;
 * Update then passes its readings on each frame. The rev needle eases towards its target, while
 * the speed needle and the texts show the current reading directly.
 */
#include "driving/SpeedoMeter.h"

#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace ic {

IC_REGISTER_COMPONENT(SpeedoMeter);

namespace {

// A gauge whose full scale is not above zero has nothing to show: its needle rests at zero.
float ShareOfFullScale(float reading, float fullScale) {
    // The clamp stops the needle at full scale when the reading goes beyond it.
    return fullScale > 0 ? maths::Clamp01(reading / fullScale) : 0.0f;
}

}  // namespace

void SpeedoMeter::Fields(FieldVisitor& f) {
    f("needleRPM", needleRPM);
    f("needleSpeed", needleSpeed);
    f("RPMText", RPMText);
    f("GearText", GearText);
    f("maxSpeed", maxSpeed);
    f("maxRPM", maxRPM);
}

std::string SpeedoMeter::GearLetter(int gear) {
    if (gear == -1) return "R";
    if (gear == 0) return "N";
    return std::to_string(gear);
}

void SpeedoMeter::Start() {
    const std::string gameType = Prefs::GetString("GameType", "");
    if (gameType != "Offline" && gameType != "Extreme") {
        sceneObject().SetActive(false);
        return;
    }
    // Begins at the zero mark; from 0 the smoothing would sweep the needle in from beyond full
    // scale.
    angle = startAngle;
    player = FindWithTag("Player");
    if (SceneObject* vehicle = player.get()) vehicleController = vehicle->GetComponent<VehicleController>();
}

void SpeedoMeter::Update() {
    const VehicleController* vehicle = vehicleController.get();
    if (player && vehicle) ShowReadings(vehicle->gear(), vehicle->engineRpm(), vehicle->speedKmh());
}

void SpeedoMeter::ShowReadings(int gear, float rpm, float speed) {
    if (Text* label = GearText.get()) label->text = GearLetter(gear);

    currentRPM = std::fabs(rpm);
    const float percent = ShareOfFullScale(currentRPM, maxRPM);
    const float target = startAngle + percent * (endAngle - startAngle);
    // Eases by a fixed share per frame, so the pace follows the frame rate. At 5000 of 10000 the
    // target is 520 - 0.5 * 420 = 310; from 520 the needle goes to 478, then 444.4.
    angle = target + (angle - target) * kNeedleKeep;
    if (SceneObject* needle = needleRPM.get()) needle->transform().SetEulerAngles({0.0f, 0.0f, angle});
    if (Text* readout = RPMText.get()) readout->text = NumberFormat::Format(currentRPM, "0");

    currentSpeed = std::fabs(speed);
    const float percentSpeed = ShareOfFullScale(currentSpeed, maxSpeed);
    // Angles fall as speed rises: 125 of 250 gives 505 - 405 * 0.5 = 302.5.
    anglespeed = startAngleSpeed + (endAngleSpeed - startAngleSpeed) * percentSpeed;
    if (SceneObject* needle = needleSpeed.get()) needle->transform().SetEulerAngles({0.0f, 0.0f, anglespeed});
}

}  // namespace ic
