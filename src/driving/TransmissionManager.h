#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

class UiImage;
class VehicleController;
class VehicleLamp;

// The D and R selector of the driving screen: shows the accelerator in D and
// the reverse pedal in R, tints the two buttons, switches the reversing light,
// and warns while the throttle is pressed with the handbrake on.
class TransmissionManager : public Component, public IUiActionTarget {
    IC_COMPONENT(TransmissionManager)
public:
    // Throttle and handbrake inputs above this count as pressed.
    static constexpr float kPressed = 0.1f;

    Ref<UiImage> ButtonD;
    Ref<UiImage> ButtonR;
    Ref<SceneObject> Accelerator;
    Ref<SceneObject> Reverse;
    Ref<SceneObject> warningBrake;
    Color transActiveColor{0.0f, 0.58f, 1.0f, 1.0f};
    Color transInactiveColor{0.75f, 0.75f, 0.75f, 1.0f};

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Start() override;
    void Update() override;

    void TombolTransmissionD();
    void TombolTransmissionR();
    // Takes the vehicle whose lamps and inputs the selector works with; none is ignored.
    void InitPlayer(SceneObject* newPlayer);
    void SetDefaultTransmission();
    void CheckHandbrakeWarning();

    bool reverseSelected() const { return isReverse; }
    bool warningShown() const { return isWarningActive; }

private:
    void Select(bool reverse);

    Ref<SceneObject> player;
    Ref<VehicleLamp> vehicleLamp;
    Ref<VehicleController> vehicleController;
    bool isWarningActive = false;
    bool isReverse = false;
};

}  // namespace ic
