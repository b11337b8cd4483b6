/*
 * Loads the real "Play" scene and checks that its camera rig, cinematic posts, buttons and
 * player's car fit together. The fixture loads the scene, finds the rig and the car and joins
 * them; each test first asserts that the parts it needs were found. Input goes through the scene's
 * own screen controls or a simulated mouse, so the tests depend on object paths such as
 * "DrivingCanvas/ControlPanel/CameraButton" and on the layout of the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "core/GameManager.h"
#include "driving/CameraController.h"
#include "driving/CameraRotate.h"
#include "driving/CinematicNode.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleView.h"

namespace ic::test {
namespace {

using Mode = CameraController::Mode;

// The rig as the driving scene is built: its camera, its buttons, the
// cinematic points, and the player's car with its view anchors.
class CameraRigScene : public ::testing::Test {
protected:
    CameraRigScene() {
        loaded = game.LoadScene("Play");
        // The fatal ASSERT macros cannot be used in a constructor, so a failed load is only
        // remembered here and the tests assert on `loaded` before they touch the pointers, which
        // stay null.
        if (!loaded) return;
        rigObject = game.Find("CameraController");
        rig = rigObject ? rigObject->GetComponent<CameraController>() : nullptr;
        player = FindWithTag("Player");
        // As the scene's controller hands the spawned car over.
        if (rig && player && !rig->Player) rig->Player = &player->transform();
    }

    HeadlessGame game;
    bool loaded = false;
    SceneObject* rigObject = nullptr;
    CameraController* rig = nullptr;
    SceneObject* player = nullptr;
};

TEST_F(CameraRigScene, HoldsTheMainCameraFindsTheCinematicPointsAndTheCarsAnchors) {
    ASSERT_TRUE(loaded);
    ASSERT_NE(rig, nullptr);
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->transform().IsChildOf(rigObject->transform()));
    EXPECT_NE(main->GetComponent<CameraRotate>(), nullptr);
    EXPECT_EQ(rig->mode, Mode::Follow);
    // The points are already in the list although no frame has been stepped and the mode is still
    // Follow, so the rig gathers them as the scene loads.
    ASSERT_GE(rig->Cinematic.cameraPositions.size(), 3u);
    for (const Ref<Transform>& point : rig->Cinematic.cameraPositions) {
        ASSERT_TRUE(point);
        const auto* node = point->sceneObject().GetComponent<CinematicNode>();
        ASSERT_NE(node, nullptr) << point->name();
        // A name without a readable number as its second word gives -1, so this also checks how
        // the posts are named.
        EXPECT_GE(node->NodeIndex(), 0) << point->name();
    }

    ASSERT_NE(player, nullptr);
    const auto* view = player->GetComponent<VehicleView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->centerView);
    ASSERT_TRUE(view->driverView);
    EXPECT_TRUE(view->centerView->IsChildOf(player->transform()));
    EXPECT_TRUE(view->driverView->IsChildOf(player->transform()));
    EXPECT_GT(view->driverView->localPosition().y, view->centerView->localPosition().y);
    // The chase camera sits clear of the car: further back than the car is long, above its roof.
    const auto* body = player->GetComponent<BoxCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(view->viewDistance, body->size.z);
    EXPECT_GT(view->viewHeight, body->center.y + body->size.y / 2);
}

// Every city has its posts: from any departure the cinematic view watches the
// car from close by, not from a post in another city beyond the far clip.
TEST_F(CameraRigScene, EveryCityHasCinematicPostsWithinReachOfItsSpawnPoint) {
    ASSERT_TRUE(loaded);
    ASSERT_NE(rig, nullptr);
    auto* manager = FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_GE(manager->citySpawnPoints.size(), 8u);
    // Written directly, so it takes a frame for the cinematic view to become the active one.
    rig->mode = Mode::Cinematic;
    game.Step();
    for (size_t city = 0; city < manager->citySpawnPoints.size(); ++city) {
        const glm::vec3 spawn = manager->citySpawnPoints[city]->position();
        const Transform* post = CameraCinematic::Closest(rig->Cinematic.cameraPositions, spawn);
        ASSERT_NE(post, nullptr);
        // Half the reach leaves room to drive: with the post within reach / 2 of the spawn point,
        // a car that is up to reach / 2 away from that point still has the post in reach.
        EXPECT_LT(glm::distance(post->position(), spawn), rig->Cinematic.reach / 2) << "city " << city;
    }
}

TEST_F(CameraRigScene, TheCameraButtonCyclesAndTheSeatViewShowsTheLookButtons) {
    ASSERT_TRUE(loaded);
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(player, nullptr);
    game.Step();
    const auto* view = player->GetComponent<VehicleView>();
    ASSERT_NE(view, nullptr);
    const glm::vec3 behind = rigObject->transform().position() - player->transform().position();
    // The chase camera keeps its distance from the car's centre anchor, while this measures from
    // the car's origin, hence the wide tolerance of 1. The negative dot product below places the
    // camera behind the car.
    EXPECT_NEAR(glm::length(glm::vec2(behind.x, behind.z)), view->viewDistance, 1.0f);
    EXPECT_LT(glm::dot(behind, player->transform().forward()), 0.0f);

    SceneObject* looks = rig->CameraLooks.get();
    ASSERT_NE(looks, nullptr);
    EXPECT_FALSE(looks->activeSelf());
    // The cycle starts from Follow, so five clicks end in the driver's view. The checks after the
    // loop rely on stopping there.
    const char* const after[] = {"Orbit", "LookAt", "Free", "Cinematic", "Driver"};
    for (const char* name : after) {
        ASSERT_TRUE(game.Click("DrivingCanvas/ControlPanel/CameraButton")) << name;
        EXPECT_EQ(rig->NoCam->text, name);
    }
    EXPECT_EQ(rig->activeMode(), Mode::Driver);
    EXPECT_TRUE(looks->activeSelf());
    const Transform& eye = *view->driverView;
    EXPECT_LT(glm::length(rigObject->transform().position() - eye.position()), 1e-3f);

    // Holding the right look button turns the view; letting go brings it back.
    Transform& lens = Camera::main()->transform();
    // This button sits under CameraLooks, which is inactive until the driver's view is on, so it
    // cannot be pressed any earlier.
    SceneObject* lookRight = game.Find("DrivingCanvas/ControlPanel/CameraLooks/LookRight");
    ASSERT_NE(lookRight, nullptr);
    const UiRect button = lookRight->GetComponent<RectTransform>()->ScreenRect();
    // Aims at the middle of the button's rectangle on screen, so the press goes through the normal
    // hit test and not straight to the handler.
    InputFeed::SetMousePosition({button.x + button.width / 2, button.y + button.height / 2});
    InputFeed::SetMouseButton(0, true);
    game.Step(10);
    EXPECT_GT(maths::DeltaAngle(0.0f, lens.localEulerAngles().y), 10.0f);
    InputFeed::SetMouseButton(0, false);
    game.Step(40);
    // The turn back is gradual, so it gets 40 frames and a tolerance of 1 degree. The absolute
    // value also catches swinging past the middle to the other side.
    EXPECT_LT(std::abs(maths::DeltaAngle(0.0f, lens.localEulerAngles().y)), 1.0f);
}

// Drags the mouse from a point by `pixels`, over a few frames.
void Drag(HeadlessGame& game, glm::vec2 from, glm::vec2 pixels) {
    // The press gets a frame of its own at the starting point, so what lies under `from` decides
    // who owns the drag before the mouse moves.
    InputFeed::SetMousePosition(from);
    InputFeed::SetMouseButton(0, true);
    game.Step();
    for (int i = 1; i <= 4; ++i) {
        // Moves in quarters: for 100 pixels the mouse stands at 25, 50, 75 and then 100 from the
        // start, one frame each.
        InputFeed::SetMousePosition(from + pixels * (static_cast<float>(i) / 4.0f));
        game.Step();
    }
    // The last frame lets the release register, so the next call begins a new drag.
    InputFeed::SetMouseButton(0, false);
    game.Step();
}

TEST_F(CameraRigScene, DraggingOverTheWorldTurnsTheOrbitButDraggingFromTheControlsDoesNot) {
    ASSERT_TRUE(loaded);
    ASSERT_NE(rig, nullptr);
    rig->CameraOrbit();
    game.Step();
    // A reference and not a copy, so later calls of yaw() read the angle as the rig turns.
    const OrbitCameraMode& orbit = rig->Orbit.package;
    const float start = orbit.yaw();

    const glm::vec2 open(Input::screenSize().x * 0.5f, Input::screenSize().y * 0.55f);
    // A control under this point would take the drag and the turn below would fail for the wrong
    // reason, so a change of layout is reported here first.
    ASSERT_TRUE(EventSystem::current()->RaycastAll(open).empty()) << "the middle of the screen has controls on it";
    Drag(game, open, {100.0f, 0.0f});
    // Each pixel turns the orbit by dragDegrees. DeltaAngle allows for the yaw passing the end of
    // the circle during the drag, as long as the whole turn stays below 180 degrees.
    EXPECT_NEAR(maths::DeltaAngle(start, orbit.yaw()), 100.0f * orbit.dragDegrees, 0.5f);

    const float turned = orbit.yaw();
    SceneObject* modePanel = game.Find("DrivingCanvas/ControlPanel/CameraMode");
    ASSERT_NE(modePanel, nullptr);
    const UiRect label = modePanel->GetComponent<RectTransform>()->ScreenRect();
    // Starts in the middle of the mode panel and moves 300 pixels across and 200 down or up the
    // screen. A drag that began on a control must not turn the orbit even after the mouse has left
    // it, so the yaw has to be exactly equal.
    Drag(game, {label.x + label.width / 2, label.y + label.height / 2}, {-300.0f, -200.0f});
    EXPECT_EQ(orbit.yaw(), turned);
}

}  // namespace
}  // namespace ic::test
