/*
 * Tests three pieces of driving maths: the cleaning of raw driver input, a steering limit that
 * shrinks with speed, and torque looked up on a curve of points. They need no engine or scene, so
 * each test just compares returned values with known figures.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/SpeedSensitiveSteering.h"
#include "platform/vehicle/TorqueCurve.h"

namespace ic {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(DriverInputs, AreClampedToTheirRangesAndNaNCountsAsNothing) {
    struct Case {
        DriverInput raw;
        DriverInput expected;
    };
    // Steer and throttle run from -1 to 1, brake and handbrake from 0 to 1, so -1.3 gives -1 for
    // the first pair and 0 for the second.
    const Case cases[] = {
        {{0.5f, -0.5f, 0.25f, 1}, {0.5f, -0.5f, 0.25f, 1}},
        {{1.3f, 1.3f, 1.3f, 1.3f}, {1, 1, 1, 1}},
        {{-1.3f, -1.3f, -1.3f, -1.3f}, {-1, -1, 0, 0}},
        {{kNaN, kNaN, kNaN, kNaN}, {0, 0, 0, 0}},
        {{std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 0, 0}, {1, -1, 0, 0}},
    };
    for (const Case& c : cases) {
        const DriverInput got = c.raw.Sanitized();
        EXPECT_EQ(got.steer, c.expected.steer);
        EXPECT_EQ(got.throttle, c.expected.throttle);
        EXPECT_EQ(got.brake, c.expected.brake);
        EXPECT_EQ(got.handbrake, c.expected.handbrake);
    }
}

TEST(Steering, HasFullLockUpToTheFullLockSpeedAndNarrowsAfter) {
    // The limit is 35 up to 20 km/h and falls in a straight line to 8 at 140. Halfway, at 80, it
    // is 35 - 27 / 2 = 21.5.
    const SpeedSensitiveSteering steering{35, 8, 20, 140};
    struct Case {
        float kmh;
        float limit;
    };
    for (const Case c : {Case{0, 35}, Case{20, 35}, Case{-15, 35}, Case{80, 21.5f}, Case{-80, 21.5f}, Case{140, 8},
                         Case{250, 8}}) {
        EXPECT_FLOAT_EQ(steering.LimitAt(c.kmh), c.limit) << c.kmh;
    }
}

TEST(TorqueCurve, RunsStraightBetweenItsPointsAndLevelBeyond) {
    const std::vector<glm::vec2> curve{{1000, 100}, {3000, 200}, {6000, 150}};
    EXPECT_FLOAT_EQ(EvaluateTorqueCurve(curve, 500), 100);
    EXPECT_FLOAT_EQ(EvaluateTorqueCurve(curve, 2000), 150);
    EXPECT_FLOAT_EQ(EvaluateTorqueCurve(curve, 3000), 200);
    EXPECT_FLOAT_EQ(EvaluateTorqueCurve(curve, 4500), 175);
    EXPECT_FLOAT_EQ(EvaluateTorqueCurve(curve, 9000), 150);
    EXPECT_FLOAT_EQ(EvaluateTorqueCurve({}, 3000), 0);
}

TEST(TorqueCurve, AMadeCurvePeaksAtItsPeakRevolutions) {
    const auto curve = MakeTorqueCurve(800, 4000, 6500, 250);
    float best = 0, bestRpm = 0;
    // The walk lands on 4000 exactly, after 64 steps of 50, so the peak cannot fall between two
    // samples.
    for (float rpm = 800; rpm <= 6500; rpm += 50) {
        const float t = EvaluateTorqueCurve(curve, rpm);
        if (t > best) best = t, bestRpm = rpm;
    }
    EXPECT_FLOAT_EQ(best, 250);
    EXPECT_FLOAT_EQ(bestRpm, 4000);
    EXPECT_GT(EvaluateTorqueCurve(curve, 800), 0);
    EXPECT_LT(EvaluateTorqueCurve(curve, 6500), 250);
}

}  // namespace
}  // namespace ic
