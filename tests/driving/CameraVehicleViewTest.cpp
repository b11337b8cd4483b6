/*
 * Checks which parts of a vehicle are visible in each camera view. The fixture hangs a driver
 * figure and a mirror under the car, hands both to its VehicleView and makes the car the rig's
 * player before enabling the rig. The tests then change the mode or the saved mirror setting, step
 * the game and read activeSelf, because the change takes effect during a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CameraRigFixture.h"
#include "platform/core/Prefs.h"

namespace ic::test {
namespace {

using Mode = CameraController::Mode;

// The car's driver figure and mirror follow the rig's view.
class CameraVehicleViewTest : public CameraRigFixture {
protected:
    CameraVehicleViewTest() {
        driver = SceneObject::Create("Driver", car);
        mirror = SceneObject::Create("Spion", car);
        view->Driver = driver;
        view->Spion = mirror;
        rig->Player = car;
        Enable();
        game_.Step();
    }

    SceneObject* driver = nullptr;
    SceneObject* mirror = nullptr;
};

TEST_F(CameraVehicleViewTest, TheSeatViewHidesTheDriverAndShowsTheMirrorWhenWanted) {
    struct Case {
        Mode mode;
        int mirrorSetting;
        bool mirrorShown, driverShown;
    };
    // Setting 2 in the seat view pins down that the mirror needs exactly 1, not just a non-zero
    // value.
    const std::vector<Case> cases = {{Mode::Driver, 1, true, false},   {Mode::Driver, 0, false, false},
                                     {Mode::Follow, 1, false, true},   {Mode::Cinematic, 1, false, true},
                                     {Mode::Driver, 2, false, false}};
    for (const Case& c : cases) {
        Prefs::SetInt("mirror", c.mirrorSetting);
        rig->mode = c.mode;
        game_.Step();
        EXPECT_EQ(mirror->activeSelf(), c.mirrorShown) << CameraController::ModeName(c.mode) << " " << c.mirrorSetting;
        EXPECT_EQ(driver->activeSelf(), c.driverShown) << CameraController::ModeName(c.mode) << " " << c.mirrorSetting;
    }
}

// Only the vehicle the rig follows is told: another car's parts stay as they are.
TEST_F(CameraVehicleViewTest, AVehicleTheRigDoesNotFollowIsLeftAlone) {
    SceneObject* otherCar = SceneObject::Create("OtherCar");
    SceneObject* figure = SceneObject::Create("Driver", &otherCar->transform());
    otherCar->AddComponent<VehicleView>()->Driver = figure;
    // Follow mode shows the followed car's driver, so a figure that starts hidden reveals at once
    // if the rig reached this car too.
    figure->SetActive(false);
    rig->mode = Mode::Follow;
    game_.Step(2);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_TRUE(driver->activeSelf());
}

}  // namespace
}  // namespace ic::test
