/*
 * Puts a selector with its buttons, pedals and warning next to a tagged player vehicle and checks
 * both directions of the gear switch and the handbrake warning. Switching acts at once inside the
 * call: it tints the buttons, swaps the pedals, sets the reversing lamp and clears the throttle in
 * the static hub. The warning is different, as it is worked out each frame from the vehicle's
 * handbrake and throttle and depends on whether it was already showing.
 */
#include "driving/DrivingFixture.h"
#include "driving/TransmissionManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiImage.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicle/VehicleLamp.h"

namespace ic::test {
namespace {

const Color kActive{0.0f, 0.58f, 1.0f, 1.0f};
const Color kInactive{0.75f, 0.75f, 0.75f, 1.0f};

// The selector with its buttons, pedals and warning, and a player vehicle
// tagged "Player" that the selector finds on its first frame.
class Selector : public DrivingFixture {
protected:
    // Without lamps the lamp pointer stays null and the car has only its controller, which makes
    // the selector work with a vehicle that has no lamps.
    explicit Selector(bool withLamps = true) {
        SceneObject* car = SceneObject::Create("Car");
        car->SetTag("Player");
        vehicle_ = car->AddComponent<VehicleController>();
        if (withLamps) lamp_ = car->AddComponent<VehicleLamp>();

        SceneObject* screen = SceneObject::Create("Screen");
        selector_ = screen->AddComponent<TransmissionManager>();
        selector_->ButtonD = SceneObject::Create("ButtonD", &screen->transform())->AddComponent<UiImage>();
        selector_->ButtonR = SceneObject::Create("ButtonR", &screen->transform())->AddComponent<UiImage>();
        selector_->Accelerator = SceneObject::Create("Accelerator", &screen->transform());
        selector_->Reverse = SceneObject::Create("Reverse", &screen->transform());
        selector_->warningBrake = SceneObject::Create("Warning", &screen->transform());
        // Starts hidden, so the warning can become visible only through the selector.
        selector_->warningBrake->SetActive(false);
        game_.Step();
    }

    // The two sides are checked as opposites: exactly one button has the active tint and exactly
    // one pedal is shown.
    void ExpectDrive(bool reverse) {
        EXPECT_EQ(selector_->reverseSelected(), reverse);
        EXPECT_EQ(selector_->ButtonD->color, reverse ? kInactive : kActive);
        EXPECT_EQ(selector_->ButtonR->color, reverse ? kActive : kInactive);
        EXPECT_EQ(selector_->Accelerator->activeSelf(), !reverse);
        EXPECT_EQ(selector_->Reverse->activeSelf(), reverse);
    }

    VehicleController* vehicle_ = nullptr;
    VehicleLamp* lamp_ = nullptr;
    TransmissionManager* selector_ = nullptr;
};

TEST_F(Selector, StartsInDriveAndSwapsPedalsTintsAndTheReversingLight) {
    ExpectDrive(false);
    EXPECT_FALSE(lamp_->isReversing);
    selector_->TombolTransmissionR();
    // No frame runs after the call, so the switch itself must bring the buttons, pedals and lamp
    // up to date.
    ExpectDrive(true);
    EXPECT_TRUE(lamp_->isReversing);
    selector_->TombolTransmissionD();
    ExpectDrive(false);
    EXPECT_FALSE(lamp_->isReversing);
}

TEST_F(Selector, SwappingThePedalsLetsGoOfTheHiddenOne) {
    GameInput::VehicleAccel(1.0f);
    selector_->TombolTransmissionD();
    EXPECT_EQ(GameInput::accelAmount, 1.0f);  // no swap, nothing let go
    // The pedal under the finger disappears here and may not report its release, so the swap has
    // to zero the throttle. Otherwise the car would keep the old command after the change of
    // direction.
    selector_->TombolTransmissionR();
    EXPECT_EQ(GameInput::accelAmount, 0.0f);
    GameInput::VehicleAccel(-1.0f);
    selector_->TombolTransmissionD();
    EXPECT_EQ(GameInput::accelAmount, 0.0f);
}

// TEST_F creates its fixture without arguments, so the variant without lamps needs a class of its
// own.
class SelectorWithoutLamps : public Selector {
protected:
    SelectorWithoutLamps() : Selector(false) {}
};

TEST_F(SelectorWithoutLamps, StillSwapsThePedals) {
    selector_->TombolTransmissionR();
    ExpectDrive(true);
}

// The rows are steps of one sequence and not separate cases, because the warning remembers its
// state. A held handbrake with no throttle shows it in the third row, where it was already on, but
// not in the fifth, after the handbrake had cleared it.
struct WarningStep {
    float handbrake, throttle;
    bool shown;
};

TEST_F(Selector, WarnsOfThrottleAgainstTheHandbrakeUntilTheHandbrakeIsOff) {
    const WarningStep steps[] = {
        {1.0f, 0.05f, false},  // a light touch is not pressing
        {1.0f, 0.2f, true},    {1.0f, 0.0f, true},  // the throttle let go: the warning stays
        {0.05f, 0.0f, false},  // the handbrake off
        {0.5f, 0.0f, false},   // the handbrake alone does not warn
        {1.0f, -0.5f, true},   // reversing counts too
        {0.0f, -0.5f, false},
    };
    for (const WarningStep& s : steps) {
        SCOPED_TRACE(testing::Message() << "handbrake " << s.handbrake << ", throttle " << s.throttle);
        // The values go straight into the vehicle, past the hub and its ramps, so the selector
        // sees exactly these numbers in the next frame.
        vehicle_->SetHandbrakeInput(s.handbrake);
        vehicle_->SetThrottleInput(s.throttle);
        game_.Step();
        EXPECT_EQ(selector_->warningBrake->activeSelf(), s.shown);
    }
}

}  // namespace
}  // namespace ic::test
