/*
 * Checks that the static controls in GameInput go back to rest in two situations: when an engine
 * starts, and when a GameInput component comes up in a scene. Both tests first push the values
 * away from rest, since a reset of values already at zero would prove nothing. They then read the
 * statics directly.
 */
#include "driving/DrivingFixture.h"
#include "platform/core/SceneObject.h"
#include "support/HubResetCheck.h"

namespace ic::test {
namespace {

using GameInputHub = DrivingFixture;

TEST(GameInputEngines, EveryEngineStartsWithTheControlsAndTheWheelAtRest) {
    const HubCase hubs[] = {
        {"GameInput",
         [] {
             // The first lambda moves the controls off rest, the second tells whether all of them
             // are back; a control added to one belongs in the other too.
             GameInput::VehicleAccel(1.0f);
             GameInput::VehicleSteer(-1.0f);
             GameInput::VehicleBrake(1.0f);
             GameInput::VehicleHandbrake(1.0f);
             GameInput::TrainReverseToggle(true);
             GameInput::steerFromHub = true;
             GameInput::wheelAngle = 270.0f;
         },
         [] {
             return GameInput::accelAmount == 0.0f && GameInput::steerAmount == 0.0f &&
                    GameInput::brakeAmount == 0.0f && GameInput::handbrakeAmount == 0.0f && !GameInput::reverse &&
                    !GameInput::steerFromHub && GameInput::wheelAngle == 0.0f;
         }},
    };
    ExpectEnginesResetHubs(hubs);
}

TEST_F(GameInputHub, ANewSceneStartsWithEveryControlAtRest) {
    GameInput::VehicleAccel(1.0f);
    GameInput::VehicleSteer(-1.0f);
    GameInput::VehicleBrake(1.0f);
    GameInput::VehicleHandbrake(1.0f);
    GameInput::TrainReverseToggle(true);
    GameInput::steerFromHub = true;
    // The values are static and belong to no object, so it is the new component's first frame that
    // has to clear them.
    SceneObject::Create("Hub")->AddComponent<GameInput>();
    game_.Step();
    EXPECT_EQ(GameInput::accelAmount, 0.0f);
    EXPECT_EQ(GameInput::steerAmount, 0.0f);
    EXPECT_EQ(GameInput::brakeAmount, 0.0f);
    EXPECT_EQ(GameInput::handbrakeAmount, 0.0f);
    EXPECT_FALSE(GameInput::reverse);
    EXPECT_FALSE(GameInput::steerFromHub);
}

}  // namespace
}  // namespace ic::test
