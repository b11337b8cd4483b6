/*
 * Keeps one choice, forward or reverse, and makes the pedals, button tints and reversing lamp
 * agree with it. The two button handlers set the lamp and then go through Select, which changes
 * everything else. Start selects forward before looking for a vehicle, so the screen is consistent
 * even without one, and InitPlayer selects it again for each vehicle it takes. Update separately
 * polls the vehicle's inputs for the handbrake warning.
 */
#include "driving/TransmissionManager.h"

#include <cmath>

#include "driving/GameInput.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneQueries.h"
#include "platform/ui/UiImage.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicle/VehicleLamp.h"

namespace ic {

IC_REGISTER_COMPONENT(TransmissionManager);

void TransmissionManager::Fields(FieldVisitor& f) {
    f("ButtonD", ButtonD);
    f("ButtonR", ButtonR);
    f("Accelerator", Accelerator);
    f("Reverse", Reverse);
    f("warningBrake", warningBrake);
    f("transActiveColor", transActiveColor);
    f("transInactiveColor", transInactiveColor);
}

bool TransmissionManager::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    // Maps the method names sent by UI events to members; the table is built once, on the first
    // call.
    static const UiActionTable<TransmissionManager> actions{
        {"TombolTransmissionD", &TransmissionManager::TombolTransmissionD},
        {"TombolTransmissionR", &TransmissionManager::TombolTransmissionR}};
    return actions.Invoke(*this, method, argument);
}

void TransmissionManager::Start() {
    SetDefaultTransmission();
    // The driving scene may hand the vehicle over; otherwise it is the one tagged "Player".
    if (!player) InitPlayer(FindWithTag("Player"));
}

void TransmissionManager::Update() {
    if (player) CheckHandbrakeWarning();
}

void TransmissionManager::Select(bool reverse) {
    // A pedal held as it is swapped for the other never hears its pointer go up.
    if (reverse != isReverse) GameInput::VehicleAccel(0.0f);
    // The tints and pedals below are set even when the choice is unchanged, which is how the first
    // call from Start brings the scene into line.
    isReverse = reverse;
    if (UiImage* d = ButtonD.get()) d->color = reverse ? transInactiveColor : transActiveColor;
    if (UiImage* r = ButtonR.get()) r->color = reverse ? transActiveColor : transInactiveColor;
    if (SceneObject* accelerator = Accelerator.get()) accelerator->SetActive(!reverse);
    if (SceneObject* pedal = Reverse.get()) pedal->SetActive(reverse);
}

void TransmissionManager::SetDefaultTransmission() { Select(false); }

void TransmissionManager::InitPlayer(SceneObject* newPlayer) {
    if (!newPlayer) return;
    player = newPlayer;
    vehicleLamp = newPlayer->GetComponent<VehicleLamp>();
    vehicleController = newPlayer->GetComponent<VehicleController>();
    // The lamp and controller must be stored first, because this also switches the new vehicle's
    // reversing lamp off.
    TombolTransmissionD();
}

void TransmissionManager::TombolTransmissionD() {
    if (VehicleLamp* lamp = vehicleLamp.get()) lamp->TombolMundurOff();
    Select(false);
}

void TransmissionManager::TombolTransmissionR() {
    if (VehicleLamp* lamp = vehicleLamp.get()) lamp->TombolMundur();
    Select(true);
}

// The warning latches: throttle 0.3 with handbrake 0.5 turns it on, and it stays on after the
// throttle drops to 0, until the handbrake falls below 0.1.
void TransmissionManager::CheckHandbrakeWarning() {
    const VehicleController* vehicle = vehicleController.get();
    SceneObject* warning = warningBrake.get();
    if (!vehicle || !warning) return;
    const float handbrake = vehicle->handbrakeInput();
    const float throttle = vehicle->throttleInput();
    if (std::fabs(throttle) > kPressed && handbrake > kPressed) isWarningActive = true;
    bool shown = isWarningActive;
    if (handbrake < kPressed) {
        isWarningActive = false;
        shown = false;
    }
    // Touch the object only when its state has to change, since this runs every frame.
    if (warning->activeSelf() != shown) warning->SetActive(shown);
}

}  // namespace ic
