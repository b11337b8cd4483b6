/*
 * Checks how CameraController switches between its six views and what each switch does to the
 * lens, the mode label, the look buttons and the rig's position. The tests change the view by key,
 * gamepad, button methods or a direct write to `mode`; the controller brings activeMode into line
 * when a frame runs. The fixture's rig starts inactive, so a test sets up what it needs, calls
 * Enable and then steps the game. Several tests also hand over a car and check which of its view
 * anchors the rig takes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CameraRigFixture.h"
#include "driving/CameraRotate.h"
#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/input/Input.h"
#include "platform/vehicle/VehicleController.h"

namespace ic::test {
namespace {

using Mode = CameraController::Mode;

class CameraControllerTest : public CameraRigFixture {
protected:
    // One frame with the key down, one with it up again.
    void Tap(KeyCode key) { game_.Press(key); }
    // The frame with the button up ends the press, so a following tap of the same button counts as
    // a new one.
    void TapPad(int pad, int button) {
        InputFeed::SetGamepadButton(pad, button, true);
        game_.Step();
        InputFeed::SetGamepadButton(pad, button, false);
        game_.Step();
    }
};

TEST_F(CameraControllerTest, CKeyCyclesThroughTheSixViewsAndBack) {
    rig->Player = car;
    Enable();
    game_.Step();
    struct Expected {
        Mode mode;
        const char* label;
        bool looks;
    };
    // The rig starts in Follow, so the first tap leads to Orbit and the sixth returns to Follow.
    // The driver's view alone shows the look buttons.
    const std::vector<Expected> cycle = {{Mode::Orbit, "Orbit", false},     {Mode::LookAt, "LookAt", false},
                                         {Mode::Free, "Free", false},       {Mode::Cinematic, "Cinematic", false},
                                         {Mode::Driver, "Driver", true},    {Mode::Follow, "Follow", false}};
    for (const Expected& e : cycle) {
        Tap(KeyCode::C);
        EXPECT_EQ(rig->mode, e.mode) << e.label;
        EXPECT_EQ(rig->activeMode(), e.mode) << e.label;
        EXPECT_EQ(label->text, e.label);
        EXPECT_EQ(looks->activeSelf(), e.looks) << e.label;
        // Catches a view that divides by zero or normalises a zero vector when it takes over from
        // the one before.
        EXPECT_TRUE(Finite(rigTransform().position())) << e.label;
    }
}

TEST_F(CameraControllerTest, GamepadCameraButtonsCycleToo) {
    Enable();
    struct Case {
        int pad, button;
        Mode after;
    };
    // Each press goes one view on; other buttons leave it alone.
    const std::vector<Case> cases = {
        {1, 10, Mode::Orbit}, {2, 7, Mode::LookAt}, {1, 7, Mode::LookAt}, {2, 10, Mode::LookAt}};
    // The last two rows swap the buttons between the pads. Testing the button number without its
    // pad would move the view on there and fail.
    for (const Case& c : cases) {
        TapPad(c.pad, c.button);
        EXPECT_EQ(rig->mode, c.after) << "pad " << c.pad << " button " << c.button;
    }
}

TEST_F(CameraControllerTest, TheKeySwitchesOnlyTheRigThatIsOn) {
    SceneObject* spareObject = SceneObject::Create("SpareRig");
    SceneObject::Create("Lens", &spareObject->transform())->AddComponent<Camera>();
    auto* spare = spareObject->AddComponent<CameraController>();
    Text* spareLabel = SceneObject::Create("SpareLabel")->AddComponent<Text>();
    spare->NoCam = spareLabel;
    // Switches off the component while its object stays active, so the rig must go by its own
    // enabled state.
    spare->SetEnabled(false);
    Enable();
    game_.Step();

    Tap(KeyCode::C);
    EXPECT_EQ(rig->mode, Mode::Orbit);
    EXPECT_EQ(spare->mode, Mode::Follow);
    spare->NextCameraMode();  // the button of a rig that is off does nothing either
    EXPECT_EQ(spare->mode, Mode::Follow);
    EXPECT_EQ(spareLabel->text, "");
}

TEST_F(CameraControllerTest, DirectButtonsSetTheModeAndOnlySomeTouchTheScreen) {
    Enable();
    // None of the three direct calls below writes this text except by error, so finding it
    // unchanged shows that the call left the label alone. CameraOrbit hides the look buttons but
    // keeps the label, while CameraFollow does set the label.
    label->text = "Cinematic";
    looks->SetActive(true);
    rig->CameraSopir();
    EXPECT_EQ(rig->mode, Mode::Driver);
    EXPECT_EQ(label->text, "Cinematic");
    EXPECT_TRUE(looks->activeSelf());
    rig->CameraOrbit();
    EXPECT_EQ(rig->mode, Mode::Orbit);
    EXPECT_EQ(label->text, "Cinematic");
    EXPECT_FALSE(looks->activeSelf());
    rig->CameraFollow();
    EXPECT_EQ(rig->mode, Mode::Follow);
    EXPECT_EQ(label->text, "Follow");
    // Bound by name from the screen's buttons.
    EXPECT_TRUE(rig->InvokeUiAction("NextCameraMode", {}));
    EXPECT_EQ(rig->mode, Mode::Orbit);
}

TEST_F(CameraControllerTest, AModeWrittenFromElsewhereTakesEffectAfterTheNextFrame) {
    rig->Player = car;
    Enable();
    game_.Step();
    rig->mode = Mode::Driver;
    // `mode` is the view asked for and activeMode the one in effect. They differ from the write
    // until the next frame has run.
    EXPECT_EQ(rig->activeMode(), Mode::Follow);
    game_.Step();
    EXPECT_EQ(rig->activeMode(), Mode::Driver);
    EXPECT_LT(glm::length(rigTransform().position() - eye->position()), 1e-4f);
}

TEST_F(CameraControllerTest, EachViewSetsItsLens) {
    rig->Player = car;
    Enable();
    struct Case {
        Mode mode;
        float fieldOfView, nearClip;
    };
    // Look-at and free keep the lens of the view before them (here the chase camera's).
    const std::vector<Case> cases = {{Mode::Driver, 60.0f, 0.1f}, {Mode::Follow, 50.0f, 0.3f},
                                     {Mode::Orbit, 50.0f, 0.3f},  {Mode::Follow, 50.0f, 0.3f},
                                     {Mode::LookAt, 50.0f, 0.3f}, {Mode::Free, 50.0f, 0.3f}};
    // The rows share one rig, so their order matters: each starts with the lens the row before
    // left behind. Follow comes again before LookAt to set a known lens, which LookAt and then
    // Free must leave at 50 and 0.3.
    for (const Case& c : cases) {
        rig->mode = c.mode;
        game_.Step();
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fieldOfView) << CameraController::ModeName(c.mode);
        EXPECT_FLOAT_EQ(camera->nearClipPlane, c.nearClip) << CameraController::ModeName(c.mode);
    }
}

TEST_F(CameraControllerTest, AVehicleHandedOverLaterBringsItsViewAnchors) {
    Enable();
    game_.Step();
    // Without a vehicle the chase camera keeps its own distance of 10. The car's VehicleView then
    // replaces it with 7, and the other views that keep a distance must follow.
    EXPECT_EQ(rig->Follow.distance, 10.0f);
    car->SetPosition({30.0f, 0.0f, 50.0f});
    rig->Player = car;
    game_.Step();
    EXPECT_EQ(rig->Follow.centerView.get(), centre);
    EXPECT_EQ(rig->Follow.distance, 7.0f);
    EXPECT_EQ(rig->Follow.height, 2.5f);
    EXPECT_EQ(rig->Driver.attachTarget.get(), eye);
    EXPECT_EQ(rig->Cinematic.centerView.get(), centre);
    EXPECT_EQ(rig->Orbit.package.center.get(), centre);
    EXPECT_EQ(rig->Orbit.package.range.distance, 7.0f);
    EXPECT_EQ(rig->LookAt.package.range.distance, 7.0f);
    EXPECT_EQ(rig->Free.package.range.distance, 7.0f);
    // Behind the car (which faces +Z), at the new distance from its centre.
    const glm::vec3 offset = rigTransform().position() - centre->position();
    // Measured in the ground plane, because the height is a separate setting and would lengthen
    // the full distance beyond 7.
    EXPECT_NEAR(glm::length(glm::vec2(offset.x, offset.z)), 7.0f, 1e-3f);
    EXPECT_LT(offset.z, 0.0f);
    // The camera aims 1.25 above the centre anchor, half of the view height of 2.5.
    EXPECT_TRUE(Watches(centre->position() + glm::vec3(0.0f, 1.25f, 0.0f)));
}

TEST_F(CameraControllerTest, AVehicleWithoutAViewIsFollowedByItsOwnTransform) {
    // Has to go before the car is handed over, since the anchors are taken from this component.
    // The child transforms remain, but nothing points to them any more.
    DestroyImmediate(view);
    rig->Player = car;
    car->SetPosition({0.0f, 0.0f, 20.0f});
    Enable();
    game_.Step();
    EXPECT_EQ(rig->Follow.distance, 10.0f);
    EXPECT_EQ(rig->Follow.height, 5.0f);
    // The car is at z = 20 facing +Z, so the default distance of 10 puts the camera at z = 10, and
    // the default height of 5 at y = 5.
    EXPECT_NEAR(rigTransform().position().z, 10.0f, 1e-3f);
    EXPECT_NEAR(rigTransform().position().y, 5.0f, 1e-3f);
    rig->mode = Mode::Driver;
    game_.Step();
    // With no driver anchor the seat view sits on the car's own origin.
    EXPECT_LT(glm::length(rigTransform().position() - car->position()), 1e-4f);
}

// The on-screen wheel steers the vehicle without touching the hub: the lean
// follows what the vehicle steers, not the hub's value.
TEST_F(CameraControllerTest, TheDriversHeadLeansWithTheVehiclesSteering) {
    auto* vehicle = car->sceneObject().AddComponent<VehicleController>();
    rig->Player = car;
    rig->mode = Mode::Driver;
    Enable();
    // The hub says full left while the vehicle steers full right, so the sign of the lean shows
    // which value was used. The hub stays at -1 in the second half too, where the head must still
    // come back to 0.
    GameInput::steerAmount = -1.0f;
    vehicle->SetSteerInput(1.0f);
    game_.StepSeconds(4.0);
    EXPECT_NEAR(rig->Driver.headTurn(), 20.0f, 0.1f);
    // The car has no yaw of its own, so the rig's yaw equals the head turn. DeltaAngle gives a
    // signed difference, so an angle just below 0 that reads as nearly 360 still compares as
    // small.
    EXPECT_NEAR(maths::DeltaAngle(0.0f, rigTransform().eulerAngles().y), 20.0f, 0.1f);
    vehicle->SetSteerInput(0.0f);
    game_.StepSeconds(4.0);
    EXPECT_NEAR(maths::DeltaAngle(0.0f, rigTransform().eulerAngles().y), 0.0f, 0.1f);
}

TEST_F(CameraControllerTest, LeavingTheDriversViewLooksStraightAgain) {
    rig->Player = car;
    rig->mode = Mode::Driver;
    auto* look = camera->sceneObject().AddComponent<CameraRotate>();
    Enable();
    // Starts a look to the side and does not stop it, so the turn is still running when the view
    // changes.
    look->KeKanan();
    game_.Step(5);
    EXPECT_GT(camera->transform().localEulerAngles().y, 5.0f);
    rig->mode = Mode::Follow;
    game_.Step(20);
    // An exact comparison: the lens has to be set straight, not merely turn back towards it. The
    // turn must have ended as well, or it would swing the next view aside.
    EXPECT_EQ(camera->transform().localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(look->rotating());
}

}  // namespace
}  // namespace ic::test
