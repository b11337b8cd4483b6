/*
 * Drives the built scene through simulated keyboard, gamepad and mouse input and checks the car,
 * its lamps, the on-screen controls and the cameras. The fixture loads the scene, finds the car,
 * its lamps and the camera rig, and records where the settled car stands and faces; distances are
 * measured from there. Input given to InputFeed stays held until it is cleared, so the tests set
 * it, step the game and only then read the result. Lamps are judged by their material's emission
 * as well as by their flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "driving/CameraController.h"
#include "driving/GameInput.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/VehicleView.h"

namespace ic::test {
namespace {

using Mode = CameraController::Mode;

// One frame in seconds, the finest step at which a change of a lamp can be seen.
constexpr double kFrame = 1.0 / 60.0;

// How brightly the first mesh of a lamp list glows (its emission's red).
float Glow(const VehicleLamp::RendererList& lamps) {
    // Null lamps and null materials are skipped, and the first material found decides. An empty
    // list gives 0, the same as a dark lamp, which is why the signal test first asserts that its
    // lists hold something.
    for (const auto& lamp : lamps) {
        if (!lamp) continue;
        for (const auto& material : lamp->materials()) {
            if (material) return material->GetColor("_EmissionColor").r;
        }
    }
    return 0.0f;
}

// The built driving scene with the player's car, worked with the keyboard,
// a gamepad and the mouse as a player would.
class DrivingControls : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so the tests can use these
    // pointers without checking them again.
    void SetUp() override {
        ASSERT_TRUE(game_.LoadScene("Play"));
        player_ = FindWithTag("Player");
        ASSERT_NE(player_, nullptr);
        car_ = player_->GetComponent<VehicleController>();
        lamp_ = player_->GetComponent<VehicleLamp>();
        SceneObject* rig = game_.Find("CameraController");
        // A missing rig object becomes a null rig_, which the assertion below reports.
        rig_ = rig ? rig->GetComponent<CameraController>() : nullptr;
        ASSERT_NE(car_, nullptr);
        ASSERT_NE(lamp_, nullptr);
        ASSERT_NE(rig_, nullptr);
        // Settled on its wheels before anything is measured.
        game_.StepSeconds(0.5);
        // Recorded after the car has settled, so its movement on the springs does not count as
        // distance driven.
        start_ = player_->transform().position();
        heading_ = player_->transform().forward();
    }

    // Metres the car has moved along the way it faced at the start.
    float Travelled() const { return glm::dot(player_->transform().position() - start_, heading_); }

    // False for a control that does not exist as well as for a hidden one, so a false result alone
    // does not prove that the control is in the scene.
    bool Shown(const std::string& control) {
        SceneObject* widget = game_.Find("DrivingCanvas/ControlPanel/" + control);
        return widget && widget->activeInHierarchy();
    }

    // A function that returns a value cannot use ASSERT, so a hidden control fails the test but
    // the test runs on; a missing one gives (0, 0).
    glm::vec2 CentreOf(const std::string& control) {
        SceneObject* widget = game_.Find("DrivingCanvas/ControlPanel/" + control);
        EXPECT_TRUE(widget && widget->activeInHierarchy()) << control;
        return widget ? widget->GetComponent<RectTransform>()->ScreenRect().center() : glm::vec2(0.0f);
    }

    // Brakes to a standstill with the key and lets go.
    void StopWith(KeyCode brake) {
        // The absolute speed makes this work in reverse too. The key is let go even after a
        // time-out, and the last step lets the game see the release before the caller looks at the
        // lamps.
        InputFeed::SetKey(brake, true);
        EXPECT_TRUE(game_.StepUntil([&] { return std::abs(car_->speed()) < 0.2f; }, 8.0));
        InputFeed::SetKey(brake, false);
        game_.Step();
    }

    // Holds the scene that the bare pointers below point into; they own nothing.
    HeadlessGame game_;
    SceneObject* player_ = nullptr;
    VehicleController* car_ = nullptr;
    VehicleLamp* lamp_ = nullptr;
    CameraController* rig_ = nullptr;
    glm::vec3 start_{0.0f};
    glm::vec3 heading_{0.0f, 0.0f, 1.0f};
};

// One continuous run: forward, stop, backwards in R, stop, and out of R again. Each pedal is tried
// with two keys, W and the up arrow for the throttle, the down arrow and S for the brake.
TEST_F(DrivingControls, TheKeyboardDrivesForwardBrakesAndReversesWithTheLampsFollowing) {
    InputFeed::SetKey(KeyCode::W, true);
    game_.StepSeconds(3.0);
    EXPECT_GT(car_->speedKmh(), 15.0f);
    EXPECT_GT(Travelled(), 5.0f);
    EXPECT_FALSE(lamp_->isBraking);
    // The glow without braking is the baseline, so a tail lamp that is lit a little anyway does
    // not pass for a brake light.
    const float tailDark = Glow(lamp_->BrakeLamp);
    InputFeed::SetKey(KeyCode::W, false);

    // The brake key lights the brake lamps for as long as it is held.
    InputFeed::SetKey(KeyCode::DownArrow, true);
    game_.StepSeconds(0.5);
    EXPECT_TRUE(lamp_->isBraking);
    EXPECT_GT(Glow(lamp_->BrakeLamp), tailDark + 0.5f);
    StopWith(KeyCode::DownArrow);
    EXPECT_FALSE(lamp_->isBraking);

    // The metres driven forward are still in Travelled(), so reversing is measured from here:
    // stopped at 30, the car must get below 28.
    const float stoppedAt = Travelled();
    game_.Press(KeyCode::R);
    EXPECT_TRUE(lamp_->isReversing);
    EXPECT_TRUE(Shown("Reverse"));
    EXPECT_FALSE(Shown("Accelerator"));
    InputFeed::SetKey(KeyCode::UpArrow, true);
    game_.StepSeconds(3.0);
    // Speed is signed; the throttle key that drives forward gives a negative speed in R.
    EXPECT_LT(car_->speed(), -1.0f);
    EXPECT_LT(Travelled(), stoppedAt - 2.0f) << "backwards from where it stopped";
    EXPECT_GT(Glow(lamp_->ReverseLamp), 0.5f);
    InputFeed::SetKey(KeyCode::UpArrow, false);
    StopWith(KeyCode::S);

    game_.Press(KeyCode::R);
    EXPECT_FALSE(lamp_->isReversing);
    EXPECT_TRUE(Shown("Accelerator"));
    game_.StepSeconds(0.5);
    EXPECT_LT(Glow(lamp_->ReverseLamp), 0.05f);
}

// Samples the lamp once per frame, notes the time of each change and compares the gaps between
// neighbouring changes with the blink interval. The right signal must stay dark throughout.
TEST_F(DrivingControls, QBlinksTheLeftSignalInPhasesOfAThirdOfASecond) {
    ASSERT_FALSE(lamp_->TurnSignalLeft.empty());
    ASSERT_FALSE(lamp_->TurnSignalRight.empty());
    InputFeed::SetKey(KeyCode::Q, true);
    game_.Step();
    InputFeed::SetKey(KeyCode::Q, false);
    EXPECT_TRUE(lamp_->isKiri);
    EXPECT_GT(Glow(lamp_->TurnSignalLeft), 1.0f) << "the first phase is lit at once";

    // Every change of the lamp over two seconds, a phase apart.
    std::vector<double> changes;
    // The lamp has just been checked as lit. Starting from false would record a change on the
    // first frame that never took place.
    bool lit = true;
    const double until = Time::time() + 2.0;
    while (Time::time() < until) {
        game_.Step();
        const bool now = Glow(lamp_->TurnSignalLeft) > 1.0f;
        if (now != lit) changes.push_back(Time::time());
        lit = now;
        EXPECT_EQ(Glow(lamp_->TurnSignalRight), 0.0f);
    }
    // Two seconds hold six phases of a third of a second. The sixth change falls at the very end
    // and may be missed, so five are enough.
    ASSERT_GE(changes.size(), 5u);
    for (size_t i = 1; i < changes.size(); ++i) {
        // A change can only show on a frame, so a gap may be a frame too long or too short; one
        // and a half frames, 25 ms, covers that.
        EXPECT_NEAR(changes[i] - changes[i - 1], VehicleLamp::blinkInterval, 1.5 * kFrame) << "phase " << i;
    }

    // A second press stops it dark at once, mid-phase or not.
    game_.Press(KeyCode::Q);
    EXPECT_FALSE(lamp_->isKiri);
    EXPECT_EQ(Glow(lamp_->TurnSignalLeft), 0.0f);
    // Longer than one phase, so a blink still running has had time to switch again.
    game_.StepSeconds(0.5);
    EXPECT_EQ(Glow(lamp_->TurnSignalLeft), 0.0f);
}

// A view's camera position and direction, copied while that view is active so that all views can
// be compared after the walk.
struct CameraPose {
    Mode mode;
    glm::vec3 position;
    glm::vec3 forward;
};

// Works in three passes: record a pose for each view, check each pose against the car by the rule
// for its mode, then compare the views in pairs.
TEST_F(DrivingControls, CWalksThroughAllSixCamerasEachPlacedItsOwnWay) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto* view = player_->GetComponent<VehicleView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->driverView);
    const Text* name = rig_->NoCam.get();
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(rig_->activeMode(), Mode::Follow);

    // Follow is recorded before the first press and again after the sixth, which makes seven poses
    // for six modes.
    std::vector<CameraPose> poses{{Mode::Follow, camera->transform().position(), camera->transform().forward()}};
    const std::array<Mode, 6> after{Mode::Orbit, Mode::LookAt, Mode::Free, Mode::Cinematic, Mode::Driver, Mode::Follow};
    for (const Mode next : after) {
        game_.Press(KeyCode::C);
        // Gives the new view ten frames to take its place before its pose is recorded.
        game_.Step(10);
        SCOPED_TRACE(CameraController::ModeName(next));
        EXPECT_EQ(rig_->activeMode(), next);
        EXPECT_EQ(name->text, CameraController::ModeName(next));
        EXPECT_EQ(Shown("CameraLooks"), next == Mode::Driver);
        poses.push_back({next, camera->transform().position(), camera->transform().forward()});
    }

    // Poses recorded earlier are measured against the car's present place, which works because no
    // pedal is touched and the car stays where it settled.
    const glm::vec3 car = player_->transform().position();
    const glm::vec3 ahead = player_->transform().forward();
    for (const CameraPose& pose : poses) {
        SCOPED_TRACE(CameraController::ModeName(pose.mode));
        const glm::vec3 fromCar = pose.position - car;
        switch (pose.mode) {
            case Mode::Driver:
                EXPECT_LT(glm::length(pose.position - view->driverView->position()), 0.05f);
                EXPECT_GT(glm::dot(pose.forward, ahead), 0.9f) << "looking out of the windscreen";
                break;
            case Mode::Follow:
                // The dot product with the car's forward direction is a signed distance along it;
                // below -5 means more than five metres behind.
                EXPECT_LT(glm::dot(fromCar, ahead), -5.0f) << "behind the car";
                EXPECT_GT(fromCar.y, 1.0f);
                break;
            case Mode::LookAt:
                EXPECT_GT(glm::dot(fromCar, ahead), 3.0f) << "ahead of the car, watching it come";
                // Negative when the camera looks against the car's heading, back towards it.
                EXPECT_LT(glm::dot(pose.forward, ahead), 0.0f);
                break;
            case Mode::Cinematic: {
                // Any post will do, so the nearest one counts. The huge starting value makes the
                // check fail when the list is empty or holds only null entries.
                float nearestPost = 1e9f;
                for (const Ref<Transform>& post : rig_->Cinematic.cameraPositions) {
                    if (post) nearestPost = std::min(nearestPost, glm::length(pose.position - post->position()));
                }
                EXPECT_LT(nearestPost, 0.05f) << "on one of the roadside posts";
                break;
            }
            case Mode::Orbit:
            case Mode::Free:
                EXPECT_GT(glm::length(fromCar), 3.0f);
                // Over 0.9 means that the view is within about 26 degrees of the straight line to
                // the car.
                EXPECT_GT(glm::dot(pose.forward, glm::normalize(-fromCar)), 0.9f) << "facing the car";
                break;
        }
    }
    // Each view shows the car from a place or an angle of its own; the last is Follow again.
    for (size_t a = 0; a + 1 < poses.size(); ++a) {
        // Both loops leave out the last pose, which repeats the first. The six others make 15
        // pairs.
        for (size_t b = a + 1; b + 1 < poses.size(); ++b) {
            // Half a metre apart, or turned by about 6 degrees (a dot product of 0.995), counts as
            // a different view.
            const bool moved = glm::length(poses[a].position - poses[b].position) > 0.5f;
            const bool turned = glm::dot(poses[a].forward, poses[b].forward) < 0.995f;
            EXPECT_TRUE(moved || turned) << CameraController::ModeName(poses[a].mode) << " and "
                                         << CameraController::ModeName(poses[b].mode);
        }
    }
    EXPECT_LT(glm::length(poses.back().position - poses.front().position), 0.5f);
}

// The keyboard run again on gamepad 1: right trigger for the throttle, left trigger for the brake,
// left stick to steer, and buttons for R and the camera.
TEST_F(DrivingControls, AGamepadDrivesSteersBrakesAndReversesTheSameWay) {
    InputFeed::SetGamepadCount(1);
    InputFeed::SetGamepadAxis(1, "right trigger", 1.0f);
    InputFeed::SetGamepadAxis(1, "left x", 0.6f);
    // Not for long: turning right from the spawn the street ends in a kerb.
    game_.StepSeconds(2.0);
    EXPECT_GT(car_->speedKmh(), 10.0f);
    EXPECT_GT(Travelled(), 2.0f);
    EXPECT_FLOAT_EQ(car_->throttleInput(), 1.0f);
    EXPECT_GT(car_->steerInput(), 0.5f);
    // Up cross forward gives the right-hand side: (0, 1, 0) and (0, 0, 1) give (1, 0, 0). It uses
    // the heading from the start, so the check shows how far the car has turned since.
    const glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), heading_));
    EXPECT_GT(glm::dot(player_->transform().forward(), right), 0.05f) << "turned to the right";

    InputFeed::SetGamepadAxis(1, "right trigger", 0.0f);
    InputFeed::SetGamepadAxis(1, "left x", 0.0f);
    InputFeed::SetGamepadAxis(1, "left trigger", 1.0f);
    game_.Step(2);
    EXPECT_TRUE(lamp_->isBraking);
    EXPECT_TRUE(game_.StepUntil([&] { return std::abs(car_->speed()) < 0.2f; }, 8.0));
    InputFeed::SetGamepadAxis(1, "left trigger", 0.0f);
    game_.StepSeconds(0.5);
    EXPECT_FALSE(lamp_->isBraking);
    EXPECT_EQ(car_->steerInput(), 0.0f) << "the stick let go";

    // Y selects R; the trigger then drives backwards.
    InputFeed::SetGamepadButton(1, 3, true);
    game_.Step();
    InputFeed::SetGamepadButton(1, 3, false);
    EXPECT_TRUE(lamp_->isReversing);
    const glm::vec3 stopped = player_->transform().position();
    InputFeed::SetGamepadAxis(1, "right trigger", 1.0f);
    game_.StepSeconds(3.0);
    EXPECT_LT(car_->speed(), -1.0f);
    // Uses the car's own direction now and not Travelled(), because steering has turned it away
    // from its starting heading.
    EXPECT_LT(glm::dot(player_->transform().position() - stopped, player_->transform().forward()), -2.0f);
    InputFeed::SetGamepadAxis(1, "right trigger", 0.0f);

    // The pad's camera button cycles the views like C.
    InputFeed::SetGamepadButton(1, 10, true);
    game_.Step();
    InputFeed::SetGamepadButton(1, 10, false);
    // The release gets a frame of its own before the mode is read.
    game_.Step();
    EXPECT_EQ(rig_->activeMode(), Mode::Orbit);
}

// The pointer is put on the pedal before the button goes down, so the press lands on that control.
// Each release is followed by one frame, after which the pedal's amount must be back at 0.
TEST_F(DrivingControls, HoldingTheOnScreenPedalsWithTheMouseDrivesAndBrakes) {
    InputFeed::SetMousePosition(CentreOf("Accelerator"));
    InputFeed::SetMouseButton(0, true);
    game_.StepSeconds(3.0);
    EXPECT_EQ(GameInput::accelAmount, 1.0f);
    EXPECT_GT(car_->speedKmh(), 15.0f);
    EXPECT_GT(Travelled(), 5.0f);
    InputFeed::SetMouseButton(0, false);
    game_.Step();
    EXPECT_EQ(GameInput::accelAmount, 0.0f);

    // The reference for braking: one second on the pedal must take off more than 3 m/s.
    const float fast = car_->speed();
    InputFeed::SetMousePosition(CentreOf("Brake"));
    InputFeed::SetMouseButton(0, true);
    game_.StepSeconds(1.0);
    EXPECT_TRUE(lamp_->isBraking);
    EXPECT_LT(car_->speed(), fast - 3.0f);
    InputFeed::SetMouseButton(0, false);
    game_.Step();
    EXPECT_FALSE(lamp_->isBraking);
    EXPECT_EQ(GameInput::brakeAmount, 0.0f);
}

}  // namespace
}  // namespace ic::test
