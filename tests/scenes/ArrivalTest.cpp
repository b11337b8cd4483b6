/*
 * Checks how the driving scene behaves once the trip is over: the inputs are forced to full brake
 * and handbrake, a rolling car stops, and pausing is refused. The saved prefs give start and
 * finish the same route index, so the arrival panel is up after two frames and no route has to be
 * driven.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "driving/GameInput.h"
#include "jobs/JobManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// A trip that starts where it ends arrives on its first frame.
TEST(ArrivalInTheWorld, HoldsTheCarOnItsBrakesAndOffersNoPauseOverTheArrivalPanel) {
    HeadlessGame game({.prefs = {{"Route_StartIndex", 1}, {"Route_FinishIndex", 1}, {"Route_PotentialIncome", 0}}});
    ASSERT_TRUE(game.LoadScene("Play"));
    game.Step(2);
    auto* job = FindObjectOfType<JobManager>();
    auto* manager = FindObjectOfType<GameManager>();
    ASSERT_NE(job, nullptr);
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(job->FinishPanel->activeSelf());
    EXPECT_EQ(GameInput::accelAmount, 0.0f);
    EXPECT_EQ(GameInput::brakeAmount, 1.0f);
    EXPECT_EQ(GameInput::handbrakeAmount, 1.0f);

    // Still rolling as the panel comes up, it comes to rest behind it.
    SceneObject* car = FindWithTag("Player");
    ASSERT_NE(car, nullptr);
    // 15 m/s is 54 km/h. To be under 0.5 m/s after five seconds the car must lose about 2.9 m/s
    // each second, far more than coasting would.
    car->GetComponent<Rigidbody>()->SetVelocity(car->transform().forward() * 15.0f);
    game.StepSeconds(5.0);
    EXPECT_LT(car->GetComponent<VehicleController>()->speed(), 0.5f);

    // Tries both the key and the direct call; a time scale still at 1 shows that neither froze the
    // game.
    game.Press(KeyCode::Escape);
    manager->TombolPause();
    game.Step();
    EXPECT_FALSE(manager->pausePanel->activeSelf());
    EXPECT_FALSE(manager->controlPanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(job->FinishPanel->activeSelf());
}

}  // namespace
}  // namespace ic::test
