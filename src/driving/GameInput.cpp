/*
 * Holds one shared set of driving inputs that code or named UI actions can write. The public
 * values are references into a single static Controls object, so writers and readers see the same
 * numbers whichever component instance is involved. The component itself only clears them: when it
 * starts, when the application pauses, and on each update while time is stopped.
 */
#include "driving/GameInput.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace ic {

IC_REGISTER_COMPONENT(GameInput);

GameInput::Controls GameInput::controls_;
// Assigning into the existing object resets every value, wheelAngle included, and leaves the
// references below bound to it.
const HubRegistry::Registrar GameInput::registered_{[] { controls_ = Controls{}; }};

float& GameInput::accelAmount = controls_.accelAmount;
float& GameInput::steerAmount = controls_.steerAmount;
float& GameInput::brakeAmount = controls_.brakeAmount;
float& GameInput::handbrakeAmount = controls_.handbrakeAmount;
bool& GameInput::reverse = controls_.reverse;
bool& GameInput::steerFromHub = controls_.steerFromHub;
float& GameInput::wheelAngle = controls_.wheelAngle;

void GameInput::VehicleAccel(float amount) { accelAmount = amount; }
void GameInput::VehicleSteer(float amount) { steerAmount = amount; }
void GameInput::VehicleBrake(float amount) { brakeAmount = amount; }
void GameInput::VehicleHandbrake(float amount) { handbrakeAmount = amount; }
void GameInput::ResetBrake() { brakeAmount = 0.0f; }
void GameInput::TrainThrottle(float amount) { accelAmount = amount; }
void GameInput::TrainBrake(float amount) { brakeAmount = amount; }
void GameInput::TrainReverseToggle(bool isOn) { reverse = isOn; }

// Leaves wheelAngle alone; Setir brings that back to zero step by step once the wheel is let go.
void GameInput::ResetAll() {
    accelAmount = 0.0f;
    steerAmount = 0.0f;
    brakeAmount = 0.0f;
    handbrakeAmount = 0.0f;
    reverse = false;
    steerFromHub = false;
}

namespace {

// The table binds members; the hub's operations are static, so each is wrapped once here.
struct Bindings {
    void Accel(float v) { GameInput::VehicleAccel(v); }
    void Steer(float v) { GameInput::VehicleSteer(v); }
    void Brake(float v) { GameInput::VehicleBrake(v); }
    void Handbrake(float v) { GameInput::VehicleHandbrake(v); }
    void Reset() { GameInput::ResetBrake(); }
    void Throttle(float v) { GameInput::TrainThrottle(v); }
    void TrainBrake(float v) { GameInput::TrainBrake(v); }
    void Reverse(bool on) { GameInput::TrainReverseToggle(on); }
};

}  // namespace

bool GameInput::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    // Built on the first call and kept; Bindings has no data, so a new one for each call is
    // enough.
    static const UiActionTable<Bindings> actions{
        {"VehicleAccel", &Bindings::Accel},           {"VehicleSteer", &Bindings::Steer},
        {"VehicleBrake", &Bindings::Brake},           {"VehicleHandbrake", &Bindings::Handbrake},
        {"ResetBrake", &Bindings::Reset},             {"TrainThrottle", &Bindings::Throttle},
        {"TrainBrake", &Bindings::TrainBrake},        {"TrainReverseToggle", &Bindings::Reverse}};
    Bindings bindings;
    return actions.Invoke(bindings, method, argument);
}

void GameInput::Start() { ResetAll(); }

void GameInput::Update() {
    // Repeats on each update while time is stopped, so a value written during the pause is cleared
    // by the next one.
    if (Time::timeScale() == 0.0f) ResetAll();
}

void GameInput::OnApplicationPause(bool paused) {
    if (paused) ResetAll();
}

}  // namespace ic
