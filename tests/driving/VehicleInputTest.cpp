/*
 * Writes targets into the static hub, the wheel angle or the tilt sensor, runs physics steps by
 * hand and checks how the vehicle input moves towards them and what reaches the controller. The
 * pedals, the handbrake, the arrows and the tilt approach their target by a fixed amount per step,
 * while the wheel is taken over at once. The saved "Controller" setting picks the steering source
 * and is followed even when it changes during a drive. Steering keys override that choice through
 * a flag in the hub, and after release the steering first has to return to zero.
 */
#include <functional>
#include <string>

#include "driving/ControllerManager.h"
#include "driving/DrivingFixture.h"
#include "driving/VehicleInput.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace ic::test {
namespace {

class VehicleInputs : public DrivingFixture {
protected:
    VehicleInputs() {
        SceneObject* car = SceneObject::Create("Car");
        controller_ = car->AddComponent<VehicleController>();
        input_ = car->AddComponent<VehicleInput>();
        game_.Step();  // the input finds the controller on its first frame
    }

    // The physics steps are run by hand, so each one is counted.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) input_->FixedUpdate();
    }
    // Returns the number of steps taken, counting from 1. A value that never arrives gives -1
    // after 200 steps, which matches no expected count, so the test fails instead of looping
    // forever.
    int StepsUntil(const std::function<bool()>& reached) {
        for (int i = 1; i <= 200; ++i) {
            input_->FixedUpdate();
            if (reached()) return i;
        }
        return -1;
    }

    VehicleController* controller_ = nullptr;
    VehicleInput* input_ = nullptr;
};

// The target is a function that sets a source, either the hub or the tilt sensor, and the value is
// a pointer to the getter that reads the result. This lets one loop test different controls.
struct RateCase {
    const char* name;
    const char* scheme;
    void (*target)(float);
    float (VehicleInput::*value)() const;
    float from, to;
    int steps;
};

void Tilt(float x) { InputFeed::SetAcceleration({x, 0.0f, 0.0f}, true); }

// The counts follow from the change per step: 1 / 0.05 = 20 for throttle and arrows, 1 / 0.1 = 10
// for the brake, 1 / 0.5 = 2 for the handbrake and 1.3 / 0.1 = 13 for the tilt. Lock to lock is a
// distance of 2, hence 40 steps.
TEST_F(VehicleInputs, EachValueApproachesItsTargetAtItsRate) {
    const RateCase cases[] = {
        {"full throttle", "Steer", GameInput::VehicleAccel, &VehicleInput::Accell, 0.0f, 1.0f, 20},
        {"throttle released", "Steer", GameInput::VehicleAccel, &VehicleInput::Accell, 1.0f, 0.0f, 20},
        {"reverse pedal", "Steer", GameInput::VehicleAccel, &VehicleInput::Accell, 0.0f, -1.0f, 20},
        {"full brake", "Steer", GameInput::VehicleBrake, &VehicleInput::Brake, 0.0f, 1.0f, 10},
        {"handbrake", "Steer", GameInput::VehicleHandbrake, &VehicleInput::Handbrake, 0.0f, 1.0f, 2},
        {"handbrake released", "Steer", GameInput::VehicleHandbrake, &VehicleInput::Handbrake, 1.0f, 0.0f, 2},
        {"arrow to full lock", "Arrow", GameInput::VehicleSteer, &VehicleInput::Steer, 0.0f, 1.0f, 20},
        {"arrow lock to lock", "Arrow", GameInput::VehicleSteer, &VehicleInput::Steer, -1.0f, 1.0f, 40},
        {"a shake is followed unclamped", "Tilt", Tilt, &VehicleInput::Steer, 0.0f, 1.3f, 13},
        {"throttle within a step", "Steer", GameInput::VehicleAccel, &VehicleInput::Accell, 0.0f, 0.03f, 1},
        {"brake within a step", "Steer", GameInput::VehicleBrake, &VehicleInput::Brake, 0.5f, 0.47f, 1},
        {"arrow within a step", "Arrow", GameInput::VehicleSteer, &VehicleInput::Steer, 0.0f, -0.03f, 1},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::SetString("Controller", c.scheme);
        c.target(c.from);
        // Settles on the start value whatever the case before left behind. Even a full swing of
        // the steering takes only 40 steps.
        Steps(100);
        ASSERT_EQ((input_->*c.value)(), c.from);
        c.target(c.to);
        // The comparison is exact, so the last step must land on the target and not pass it. That
        // is why a change of 0.03 takes one step.
        EXPECT_EQ(StepsUntil([&] { return (input_->*c.value)() == c.to; }), c.steps);
    }
}

TEST_F(VehicleInputs, WritesItsValuesIntoTheVehicleEveryStep) {
    Prefs::SetString("Controller", "Tilt");
    Tilt(1.3f);
    GameInput::VehicleAccel(-1.0f);
    GameInput::VehicleBrake(0.4f);
    GameInput::VehicleHandbrake(1.0f);
    Steps(1);
    // One step from rest gives each control's own rate: 0.1 for the tilt, 0.05 towards reverse,
    // 0.1 for the brake and 0.5 for the handbrake.
    EXPECT_FLOAT_EQ(controller_->steerInput(), 0.1f);
    EXPECT_FLOAT_EQ(controller_->throttleInput(), -0.05f);
    EXPECT_FLOAT_EQ(controller_->brakeInput(), 0.1f);
    EXPECT_FLOAT_EQ(controller_->handbrakeInput(), 0.5f);
    // The tilt needs 13 steps to reach 1.3. The input keeps that value, and the limit of 1.0 is
    // applied only in the vehicle.
    Steps(30);
    EXPECT_FLOAT_EQ(input_->Steer(), 1.3f);
    EXPECT_FLOAT_EQ(controller_->steerInput(), 1.0f);  // the vehicle takes at most full lock
}

struct SchemeCase {
    const char* name;
    const char* saved;  // nullptr: no saved setting
    float steerAfterOneStep;
    bool wheelShown, arrowsShown;
};

// The wheel is at 270 degrees (input 0.5), the arrows hold left, the device tilts 0.3.
TEST_F(VehicleInputs, TheSavedSchemeChoosesTheSteeringAndWhatIsShown) {
    const SchemeCase cases[] = {
        {"wheel", "Steer", 0.5f, true, false},     {"arrows", "Arrow", -0.05f, false, true},
        {"tilt", "Tilt", 0.1f, false, false},      {"nothing saved", nullptr, 0.5f, true, false},
        {"unknown text", "Joystick", 0.5f, true, false},
    };
    for (const SchemeCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.saved) {
            Prefs::SetString("Controller", c.saved);
        } else {
            Prefs::DeleteKey("Controller");
        }
        SceneObject* screen = SceneObject::Create("Screen");
        // The screen is kept inactive while it is put together, so the manager starts with both of
        // its fields set. Activating it applies the scheme at once, and the checks need no frame.
        screen->SetActive(false);
        auto* manager = screen->AddComponent<ControllerManager>();
        manager->SteeringWheel = SceneObject::Create("SteeringWheel", &screen->transform());
        manager->Arrows = SceneObject::Create("Arrows", &screen->transform());
        screen->SetActive(true);
        EXPECT_EQ(manager->SteeringWheel->activeSelf(), c.wheelShown);
        EXPECT_EQ(manager->Arrows->activeSelf(), c.arrowsShown);

        // A new car makes the steering start from 0 in each case. It has no VehicleController, so
        // the input must also manage a step without one.
        SceneObject* car = SceneObject::Create("Car");
        auto* input = car->AddComponent<VehicleInput>();
        GameInput::wheelAngle = 270.0f;
        GameInput::VehicleSteer(-1.0f);
        Tilt(0.3f);
        input->FixedUpdate();
        // After one step the wheel's 0.5 is there in full, the arrows have gone 0.05 to the left
        // and the tilt has covered 0.1 of its 0.3.
        EXPECT_FLOAT_EQ(input->Steer(), c.steerAfterOneStep);
    }
}

TEST_F(VehicleInputs, ASchemeChangedWhileDrivingTakesOverFromTheCurrentSteering) {
    Prefs::SetString("Controller", "Steer");
    GameInput::wheelAngle = 270.0f;
    Steps(1);
    EXPECT_FLOAT_EQ(input_->Steer(), 0.5f);
    Prefs::SetString("Controller", "Arrow");
    GameInput::VehicleSteer(1.0f);
    Steps(1);
    // The arrows add their 0.05 to the 0.5 left by the wheel. Starting again from zero would make
    // the car jerk when the scheme changes.
    EXPECT_FLOAT_EQ(input_->Steer(), 0.55f);
}

TEST_F(VehicleInputs, KeysSteerInTheWheelSchemeAndEaseBackBeforeTheWheelTakesOver) {
    Prefs::SetString("Controller", "Steer");
    GameInput::VehicleSteer(1.0f);
    // Set by hand here, as no keys component is in the scene to claim the steering.
    GameInput::steerFromHub = true;
    Steps(1);
    EXPECT_FLOAT_EQ(input_->Steer(), 0.05f);
    Steps(19);
    EXPECT_EQ(input_->Steer(), 1.0f);

    // Let go: the key writes 0 once; the steering eases back instead of snapping to the wheel.
    GameInput::VehicleSteer(0.0f);
    GameInput::steerFromHub = false;
    GameInput::wheelAngle = 270.0f;
    Steps(1);
    EXPECT_FLOAT_EQ(input_->Steer(), 0.95f);
    // From 0.95 it takes 19 steps of 0.05 to reach zero. During that time the wheel's 0.5 must be
    // ignored, although the claim is already gone.
    EXPECT_EQ(StepsUntil([&] { return input_->Steer() == 0.0f; }), 19);
    Steps(1);
    EXPECT_EQ(input_->Steer(), 0.5f);  // the wheel again
}

TEST_F(VehicleInputs, KeysOverrideTheTiltSensorWhileHeld) {
    Prefs::SetString("Controller", "Tilt");
    Tilt(-1.0f);
    GameInput::VehicleSteer(1.0f);
    GameInput::steerFromHub = true;
    // Two steps at the keys' rate of 0.05 give 0.1 to the right. The tilt would have pulled the
    // steering to the left, at 0.1 per step.
    Steps(2);
    EXPECT_FLOAT_EQ(input_->Steer(), 0.1f);
}

}  // namespace
}  // namespace ic::test
