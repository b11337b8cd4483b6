/*
 * Drives a simulated car over a test track and holds its behaviour to broad physical limits:
 * acceleration, braking distance, turning circle, holding on a slope, reversing and survival of
 * bad input. A test builds a road, places a car, usually lets it settle, then feeds it driver
 * input for a time or until a condition holds. Measurements are taken from the car's state while
 * it drives, and the main ones are printed so a change in tuning shows before a limit is broken.
 * Driver input is written in the order steer, throttle, brake, handbrake.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "TestTrack.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"

namespace ic::test {
namespace {

// Stands in for a broken input reading in the last test.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Checks w here and hands the other three parts to the vector version.
bool Finite(const glm::quat& q) { return std::isfinite(q.w) && Finite(glm::vec3(q.x, q.y, q.z)); }

class DrivingTest : public TestTrack {
protected:
    // Full throttle from standstill until 100 km/h; the time it took, or a negative value.
    float ReachHundred(VehicleController& car) {
        // Time is taken as a difference because the clock has already run while the car settled.
        const float start = elapsed();
        const bool reached = DriveUntil(car, {0, 1, 0, 0}, [&] { return car.speedKmh() >= 100; }, 30);
        return reached ? elapsed() - start : -1;
    }
    // Holds the speed near the target with the throttle while steering.
    DriverInput Cruise(const VehicleController& car, float kmh, float steer) const {
        // Throttle grows with the shortfall: 18 km/h with a target of 20 gives 0.4, and 5 km/h or
        // more below gives full throttle. Above the target it is 0, so the car coasts and is never
        // braked.
        return {steer, std::clamp((kmh - car.speedKmh()) * 0.2f, 0.0f, 1.0f), 0, 0};
    }
};

TEST_F(DrivingTest, FullThrottleReachesAHundredInSixToTwentySecondsThroughTheGearsWithoutLosingSpeed) {
    MakeFlatRoad();
    VehicleController* car = SpawnCar({0, 0, 0});
    // A second without input lets the car come to rest on its suspension before anything is
    // measured.
    Drive(*car, {}, 1);
    EXPECT_EQ(car->gear(), 0);
    EXPECT_EQ(car->gearText(), "N");
    float best = 0, worstDrop = 0;
    int topGear = 0;
    const float start = elapsed();
    // The condition also takes the samples. The best speed is updated first, so the drop is never
    // negative: with a best of 52, a reading of 50.5 records 1.5.
    const bool reached = DriveUntil(*car, {0, 1, 0, 0}, [&] {
        best = std::max(best, car->speedKmh());
        worstDrop = std::max(worstDrop, best - car->speedKmh());
        topGear = std::max(topGear, car->gear());
        return car->speedKmh() >= 100;
    }, 30);
    ASSERT_TRUE(reached);
    const float time = elapsed() - start;
    std::printf("0-100 km/h: %.2f s, reached gear %d, worst drop at a shift %.2f km/h\n", double(time), topGear,
                double(worstDrop));
    EXPECT_GE(time, 6);
    EXPECT_LE(time, 20);
    // Makes the next check mean something: the speed drop covers gear shifts only if the car has
    // gone through some.
    EXPECT_GE(topGear, 3);
    EXPECT_LE(worstDrop, 2);
    EXPECT_EQ(car->driveDirection(), 1);
    EXPECT_GT(car->engineRpm(), car->idleRpm);
    EXPECT_LE(car->engineRpm(), car->redLineRpm);
}

TEST_F(DrivingTest, FullBrakeFromAHundredStopsInThirtyToSeventyMetres) {
    MakeFlatRoad();
    VehicleController* car = SpawnCar({0, 0, 0});
    Drive(*car, {}, 1);
    ASSERT_GT(ReachHundred(*car), 0);
    // Braking is measured from where the car reached 100 km/h, not from where it started.
    const glm::vec3 from = car->transform().position();
    // Uses the magnitude, so that a slight roll backwards at the end also counts as stopped.
    ASSERT_TRUE(DriveUntil(*car, {0, 0, 1, 0}, [&] { return std::abs(car->speed()) < 0.05f; }, 20));
    const float distance = glm::length(car->transform().position() - from);
    std::printf("100-0 km/h: %.1f m, %.2f m off the line\n", double(distance),
                double(std::abs(car->transform().position().x - from.x)));
    EXPECT_GE(distance, 30);
    EXPECT_LE(distance, 70);
    // Straight: the brakes pull neither way.
    EXPECT_LT(std::abs(car->transform().position().x - from.x), 0.5f);
}

TEST_F(DrivingTest, FullLockAtTwentyKilometresAnHourTurnsAnEightToSixteenMetreCircle) {
    MakeFlatRoad();
    VehicleController* car = SpawnCar({0, 0, 0});
    Drive(*car, {}, 1);
    // Gets up to speed in a straight line first; Cruise then holds it with the wheel turned.
    ASSERT_TRUE(DriveUntil(*car, {0, 0.5f, 0, 0}, [&] { return car->speedKmh() >= 20; }, 10));
    // 300 steps of 0.02 s, six seconds, let the car pass from the straight into a steady circle.
    // Measuring sooner would add the run-in to the width.
    for (int i = 0; i < 300; ++i) Drive(*car, Cruise(*car, 20, 1), 0.02f);
    // Start the wrong way round and far out, so the first sample replaces both.
    glm::vec2 lo(1e9f), hi(-1e9f);
    float turned = 0;
    float heading = car->transform().eulerAngles().y;
    float slowest = 1e9f, fastest = 0;
    while (turned < 360) {
        Drive(*car, Cruise(*car, 20, 1), 0.02f);
        // Samples the centre of mass, not the object's origin, for the path.
        const glm::vec3 p = car->GetComponent<Rigidbody>()->worldCenterOfMass();
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
        const float now = car->transform().eulerAngles().y;
        // The heading wraps at a full turn, so a raw difference can be off by 360: from 359 to 1
        // gives -358, corrected to 2. This holds as long as the car turns less than 180 degrees in
        // one 0.02 s step.
        float step = now - heading;
        if (step < -180) step += 360;
        if (step > 180) step -= 360;
        turned += step;
        heading = now;
        slowest = std::min(slowest, car->speedKmh());
        fastest = std::max(fastest, car->speedKmh());
        // The way out of the loop if the car never completes a turn. The limit applies to the
        // whole test's clock, including the time spent settling and speeding up.
        ASSERT_LT(elapsed(), 60) << "the car did not come round";
    }
    const glm::vec2 size = hi - lo;
    // The mean of the path's width and depth. The two must also be nearly equal below, or the path
    // was no circle.
    const float diameter = (size.x + size.y) / 2;
    std::printf("turning circle at 20 km/h, full lock: %.1f m across (%.1f x %.1f), %.1f-%.1f km/h\n",
                double(diameter), double(size.x), double(size.y), double(slowest), double(fastest));
    EXPECT_GE(diameter, 8);
    EXPECT_LE(diameter, 16);
    EXPECT_NEAR(size.x, size.y, 1.5f);
    // Confirms that the circle was driven at full lock, without which the diameter would say
    // nothing.
    EXPECT_NEAR(car->currentSteerAngle(), car->maxSteerAngle, 0.01f);
}

TEST_F(DrivingTest, TheHandbrakeHoldsTheCarStillOnATenPercentSlope) {
    MakeSlope(0.1f);
    // A slope of 10 percent rises 0.1 for each unit forward, about 5.7 degrees.
    const float pitch = std::atan(0.1f);
    for (bool uphill : {true, false}) {
        SCOPED_TRACE(uphill ? "facing uphill" : "facing downhill");
        // Applied before the pitch in the product below, so the car turns about the vertical first
        // and is then tilted with the road. That leaves it lying flat on the slope whichever way
        // it faces.
        const glm::quat facing = glm::angleAxis(uphill ? 0.0f : glm::pi<float>(), glm::vec3(0, 1, 0));
        // The two runs use spots 40 units apart across the slope.
        const glm::vec3 at(uphill ? -20.0f : 20.0f, 0, 0);
        VehicleController* car = SpawnCar(at, glm::angleAxis(-pitch, glm::vec3(1, 0, 0)) * facing);
        Drive(*car, {0, 0, 0, 1}, 2);
        const glm::vec3 settled = car->transform().position();
        float drift = 0;
        // Keeps the greatest distance seen in the ten seconds, so a car that slid and came back
        // would still be caught.
        Drive(*car, {0, 0, 0, 1}, 10,
              [&] { drift = std::max(drift, glm::length(car->transform().position() - settled)); });
        std::printf("handbrake on 10%% %s: %.4f m drift in 10 s\n", uphill ? "uphill" : "downhill", double(drift));
        EXPECT_LT(drift, 0.1f);
        // Without the handbrake it rolls away.
        Drive(*car, {}, 3);
        // Shows that the slope is steep enough to move the car, so it was the handbrake that held
        // it.
        EXPECT_GT(glm::length(car->transform().position() - settled), 1);
        // Takes this car out of play before the next one is placed.
        car->sceneObject().SetActive(false);
    }
}

TEST_F(DrivingTest, ThrottleBackwardsEngagesReverseAndDrivesTheCarBackwards) {
    MakeFlatRoad();
    VehicleController* car = SpawnCar({0, 0, 0});
    Drive(*car, {}, 1);
    const float z = car->transform().position().z;
    // From a standstill, negative throttle selects reverse; there is no separate gear input.
    Drive(*car, {0, -1, 0, 0}, 3);
    EXPECT_EQ(car->gear(), -1);
    EXPECT_EQ(car->gearText(), "R");
    EXPECT_EQ(car->driveDirection(), -1);
    EXPECT_LT(car->speed(), -3);
    EXPECT_LT(car->transform().position().z, z - 3);
    // Throttle forwards brakes first, then takes first gear.
    Drive(*car, {0, 1, 0, 0}, 0.3f);
    // After 0.3 s the car is still rolling backwards, so reverse must still be engaged. Taking
    // first gear at once would fail here.
    EXPECT_EQ(car->gear(), -1);
    ASSERT_TRUE(DriveUntil(*car, {0, 1, 0, 0}, [&] { return car->gear() == 1; }, 5));
    Drive(*car, {0, 1, 0, 0}, 2);
    EXPECT_GT(car->speed(), 2);
}

TEST_F(DrivingTest, ACarKeptAsATemplateDrivesOnceCopiedWithItsWheelsWiredToTheCopy) {
    MakeFlatRoad();
    // The template keeps a fully built car, and the test drives a copy of it.
    SceneObject* stored = Templates::Get().Adopt("Test/Car", *BuildVehicle(TestCarRecipe()));
    // A quarter turn about the vertical swings the forward axis from +Z to +X, so the distance is
    // checked on x below.
    SceneObject* copy = Instantiate(*stored, {3, 0, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    auto* car = copy->GetComponent<VehicleController>();
    ASSERT_EQ(car->wheels.size(), 4u);
    for (const VehicleWheel& w : car->wheels) {
        ASSERT_TRUE(w.collider);
        ASSERT_TRUE(w.model);
        // Each wheel must refer to parts below the copy. A reference left on the stored car would
        // have the copy steering and turning wheels that aren't its own.
        EXPECT_TRUE(w.collider->transform().IsChildOf(copy->transform()));
        EXPECT_TRUE(w.model->IsChildOf(copy->transform()));
    }
    Drive(*car, {}, 1);
    EXPECT_NEAR(car->transform().position().y, 0, 0.02f);
    Drive(*car, {0, 1, 0, 0}, 3);
    // The copy started at x 3, so passing 10 means at least 7 units driven.
    EXPECT_GT(car->speedKmh(), 20);
    EXPECT_GT(car->transform().position().x, 10);  // it faces +X
    const VehicleWheel& front = car->wheels[0];
    // Accepts 0.07 to 0.13 between the wheel's model and its collider; a model sitting at the
    // collider's origin would give 0 and fail.
    EXPECT_NEAR(glm::length(front.model->position() - front.collider->transform().position()), 0.1f, 0.03f);
}

TEST_F(DrivingTest, ExtremeInputsNeverProduceABrokenPose) {
    MakeFlatRoad();
    VehicleController* car = SpawnCar({0, 0, 0});
    // Mixes values just outside the valid range, of either sign, with NaN, alone and beside
    // ordinary ones.
    const std::vector<DriverInput> inputs{{1.3f, 1.3f, 0, 0},     {-1.3f, -1.3f, 1.3f, 1.3f}, {kNaN, kNaN, kNaN, kNaN},
                                          {1.3f, 1.3f, -1.3f, 0},  {-1.3f, 1, 0, 1.3f},       {kNaN, 1.3f, 0, kNaN},
                                          {1, -1.3f, kNaN, -1.3f}, {0, 1.3f, 0, 0}};
    // Eight inputs of 0.7 s, six times over, is 33.6 s of driving. From the second round on, the
    // first input also meets the state the last one left behind.
    for (int round = 0; round < 6; ++round) {
        for (const DriverInput& input : inputs) {
            // Checked throughout the drive, not just at its end, so a pose that breaks for a
            // moment is seen. A failed ASSERT leaves this callback alone, not the test, but is
            // still recorded.
            Drive(*car, input, 0.7f, [&] {
                ASSERT_TRUE(Finite(car->transform().position()));
                ASSERT_TRUE(Finite(car->transform().rotation()));
                for (const VehicleWheel& w : car->wheels) {
                    ASSERT_TRUE(Finite(w.model->position()));
                    ASSERT_TRUE(Finite(w.model->rotation()));
                    ASSERT_TRUE(std::isfinite(w.collider->rpm()));
                }
                ASSERT_TRUE(std::isfinite(car->engineRpm()));
            });
            // Comparisons with NaN are false, so these fail on a stored NaN as well as on a value
            // out of range.
            EXPECT_LE(std::abs(car->steerInput()), 1);
            EXPECT_LE(std::abs(car->throttleInput()), 1);
            EXPECT_GE(car->brakeInput(), 0);
            EXPECT_LE(car->handbrakeInput(), 1);
        }
    }
    // NaN must read as a released control. Clamping alone doesn't ensure that, since NaN is
    // neither below nor above a limit.
    car->SetInput({kNaN, kNaN, kNaN, kNaN});
    EXPECT_EQ(car->steerInput(), 0);
    EXPECT_EQ(car->throttleInput(), 0);
    EXPECT_EQ(car->brakeInput(), 0);
    EXPECT_EQ(car->handbrakeInput(), 0);
}

}  // namespace
}  // namespace ic::test
