/*
 * Drives the loaded "Play" scene through its on-screen controls and checks the whole chain from
 * input to car. A test finds a control's centre on the screen, feeds a mouse, touch or key event
 * into InputFeed and steps the game so that the event is processed. It then reads the GameInput
 * hub, the VehicleController's inputs and motion, and the widgets that are shown. Controls must be
 * visible when they are pressed, so the order of presses matters: the Reverse pedal can be used
 * only after reverse has been chosen.
 */
#include <string>

#include "driving/DrivingFixture.h"
#include "driving/Setir.h"
#include "driving/VehicleInput.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicle/VehicleLamp.h"

namespace ic::test {
namespace {

// The built driving scene, worked with the mouse and fingers as a player would.
class DrivingScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion in SetUp keeps GoogleTest from running the test body, so the bodies
        // can use player_ and vehicle_ without a null check.
        ASSERT_TRUE(game_.LoadScene("Play"));
        player_ = FindWithTag("Player");
        ASSERT_NE(player_, nullptr);
        vehicle_ = player_->GetComponent<VehicleController>();
        ASSERT_NE(vehicle_, nullptr);
    }

    // A missing or hidden control records a failure but does not stop the test; a missing one
    // yields (0, 0) instead of a null dereference.
    glm::vec2 CentreOf(const std::string& control) {
        SceneObject* widget = game_.Find("DrivingCanvas/ControlPanel/" + control);
        EXPECT_NE(widget, nullptr) << control;
        EXPECT_TRUE(widget && widget->activeInHierarchy()) << control;
        return widget ? widget->GetComponent<RectTransform>()->ScreenRect().center() : glm::vec2(0.0f);
    }
    // Position and button are set before the one step, so the press lands at the new place in the
    // same frame.
    void MouseDown(glm::vec2 at) {
        InputFeed::SetMousePosition(at);
        InputFeed::SetMouseButton(0, true);
        game_.Step();
    }
    void MouseUp() {
        InputFeed::SetMouseButton(0, false);
        game_.Step();
    }
    // A control that does not exist counts as not shown.
    bool Shown(const std::string& control) {
        SceneObject* widget = game_.Find("DrivingCanvas/ControlPanel/" + control);
        return widget && widget->activeInHierarchy();
    }

    HeadlessGame game_{{.prefs = {{"GameType", std::string("Offline")}}}};
    SceneObject* player_ = nullptr;
    VehicleController* vehicle_ = nullptr;
};

TEST_F(DrivingScreen, TheMouseWorksTheWheelAndPedalsAndTheGaugesFollow) {
    auto* input = player_->GetComponent<VehicleInput>();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->isActiveAndEnabled());
    EXPECT_TRUE(Shown("SteeringWheel"));
    EXPECT_FALSE(Shown("Arrows"));
    EXPECT_TRUE(Shown("SpeedoMeter"));

    const glm::vec2 centre = CentreOf("SteeringWheel");
    // Grabs the wheel near its top and drags clockwise along a straight line to its right edge.
    // The pointer goes from (5, 80), about 3.6 degrees off vertical, to (80, 0), which is 90
    // degrees, so the wheel turns by about 86 degrees and the check asks for more than 80.
    MouseDown(centre + glm::vec2(5, 80));
    for (int x = 5; x <= 80; x += 15) {
        InputFeed::SetMousePosition(centre + glm::vec2(x, 80 - x));
        game_.Step();
    }
    EXPECT_GT(GameInput::wheelAngle, 80.0f);
    // The pointer now rests, so the exact comparison is not made against a wheel that is still
    // turning.
    game_.Step(2);
    EXPECT_EQ(vehicle_->steerInput(), Setir::GetInput());
    MouseUp();
    game_.Step(5);
    // The released wheel has to be back at exactly zero within these few frames, not merely on its
    // way.
    EXPECT_EQ(GameInput::wheelAngle, 0.0f);
    EXPECT_EQ(vehicle_->steerInput(), 0.0f);

    MouseDown(CentreOf("Accelerator"));
    EXPECT_EQ(GameInput::accelAmount, 1.0f);
    game_.StepSeconds(3.0);
    EXPECT_EQ(vehicle_->throttleInput(), 1.0f);
    EXPECT_GT(vehicle_->speedKmh(), 10.0f);
    auto* gear = game_.Find("DrivingCanvas/ControlPanel/SpeedoMeter/Gear/GearText")->GetComponent<Text>();
    // Must hold before the text is compared: the gauge writes letters for neutral and reverse,
    // where to_string would give "0" or "-1".
    EXPECT_GE(vehicle_->gear(), 1);
    EXPECT_EQ(gear->text, std::to_string(vehicle_->gear()));
    MouseUp();
    EXPECT_EQ(GameInput::accelAmount, 0.0f);

    MouseDown(CentreOf("Brake"));
    game_.StepSeconds(0.5);
    EXPECT_EQ(vehicle_->brakeInput(), 1.0f);
    MouseUp();
    EXPECT_EQ(GameInput::brakeAmount, 0.0f);
}

TEST_F(DrivingScreen, ReverseByButtonOrKeySwapsThePedalAndLightsTheReversingLamp) {
    auto* lamp = player_->GetComponent<VehicleLamp>();
    ASSERT_NE(lamp, nullptr);
    ASSERT_TRUE(game_.Click("DrivingCanvas/ControlPanel/ButtonR"));
    EXPECT_FALSE(Shown("Accelerator"));
    EXPECT_TRUE(Shown("Reverse"));
    EXPECT_TRUE(lamp->isReversing);
    MouseDown(CentreOf("Reverse"));
    game_.StepSeconds(3.0);
    // Speed is signed, so driving backwards reads below zero.
    EXPECT_LT(vehicle_->speed(), -1.0f);
    MouseUp();
    ASSERT_TRUE(game_.Click("DrivingCanvas/ControlPanel/ButtonD"));
    EXPECT_TRUE(Shown("Accelerator"));
    EXPECT_FALSE(lamp->isReversing);

    // The keyboard: R toggles, and the steering keys steer although the wheel
    // is the saved scheme.
    game_.Press(KeyCode::R);
    EXPECT_TRUE(Shown("Reverse"));
    EXPECT_TRUE(lamp->isReversing);
    game_.Press(KeyCode::R);
    EXPECT_TRUE(Shown("Accelerator"));
    InputFeed::SetKey(KeyCode::W, true);
    InputFeed::SetKey(KeyCode::D, true);
    game_.StepSeconds(3.0);
    EXPECT_GT(vehicle_->speed(), 1.0f);
    EXPECT_EQ(vehicle_->steerInput(), 1.0f);
    InputFeed::SetKey(KeyCode::W, false);
    InputFeed::SetKey(KeyCode::D, false);
    // The keys are up, and a second is allowed for throttle and steering to fall to exactly zero.
    game_.StepSeconds(1.0);
    EXPECT_EQ(vehicle_->throttleInput(), 0.0f);
    EXPECT_EQ(vehicle_->steerInput(), 0.0f);
}

TEST_F(DrivingScreen, ThrottleAgainstTheHandbrakeShowsTheWarningUntilTheHandbrakeIsLetGo) {
    // Two touches with different ids, since one mouse pointer could not hold the handbrake and the
    // accelerator together.
    InputFeed::TouchDown(1, CentreOf("Handbrake"));
    game_.Step();
    InputFeed::TouchDown(2, CentreOf("Accelerator"));
    game_.StepSeconds(0.5);
    EXPECT_TRUE(Shown("HandbrakeWarning"));
    InputFeed::TouchUp(2, CentreOf("Accelerator"));
    game_.StepSeconds(0.5);
    // Lifting off the throttle is not enough; the warning stays for as long as the handbrake is
    // held.
    EXPECT_TRUE(Shown("HandbrakeWarning"));
    InputFeed::TouchUp(1, CentreOf("Handbrake"));
    game_.StepSeconds(0.5);
    EXPECT_FALSE(Shown("HandbrakeWarning"));
}

}  // namespace
}  // namespace ic::test
