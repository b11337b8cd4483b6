#pragma once

#include "platform/core/Component.h"
#include "platform/core/HubRegistry.h"
#include "platform/ui/UiAction.h"

namespace ic {

// The hub the on-screen controls, the desktop bindings and the train screen
// write, and the vehicle's and the train's input components read. Values are
// stored as given, not clamped; steer is -1..1 with negative to the left.
class GameInput : public Component, public IUiActionTarget {
    IC_COMPONENT(GameInput)
public:
    static float& accelAmount;
    static float& steerAmount;
    static float& brakeAmount;
    static float& handbrakeAmount;
    static bool& reverse;
    // A desktop key or the gamepad stick is steering: the vehicle follows
    // steerAmount whatever the saved scheme, so the keyboard always steers.
    static bool& steerFromHub;
    // The on-screen wheel's angle in degrees, positive clockwise. Kept here, not
    // on the wheel, so the steering can be read without one; it outlives
    // scenes, though not the engine.
    static float& wheelAngle;

    static void VehicleAccel(float amount);
    static void VehicleSteer(float amount);
    static void VehicleBrake(float amount);
    static void VehicleHandbrake(float amount);
    static void ResetBrake();
    static void TrainThrottle(float amount);
    static void TrainBrake(float amount);
    static void TrainReverseToggle(bool isOn);
    // Every value back to rest: a pedal held while the game pauses or the
    // scene changes must not keep driving the vehicle afterwards.
    static void ResetAll();

    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Start() override;
    // A pedal under the finger never sees its release once the pause panel covers it.
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    struct Controls {
        float accelAmount = 0.0f;
        float steerAmount = 0.0f;
        float brakeAmount = 0.0f;
        float handbrakeAmount = 0.0f;
        bool reverse = false;
        bool steerFromHub = false;
        float wheelAngle = 0.0f;
    };
    static Controls controls_;
    static const HubRegistry::Registrar registered_;
};

}  // namespace ic
