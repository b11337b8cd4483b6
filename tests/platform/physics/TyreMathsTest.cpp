/*
 * Checks the two pieces of tyre arithmetic on plain numbers, without a scene: the grip curve over
 * slip, and the split of a body's mass over its wheels. Both are compared with values that can be
 * worked out by hand.
 */
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/SprungMass.h"
#include "platform/physics/WheelFrictionCurve.h"

namespace ic {
namespace {

TEST(FrictionCurve, RisesToTheExtremumEasesToTheAsymptoteAndStays) {
    // Peak grip of 1 at slip 0.4, falling to 0.5 at slip 0.8, with stiffness 1.
    const WheelFrictionCurve curve{0.4f, 1, 0.8f, 0.5f, 1};
    EXPECT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 1);
    // Slip counts by size alone and the result stays positive, so the caller has to supply the
    // direction of the force.
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.4f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5), 0.5f);
    EXPECT_GT(curve.Evaluate(0.1f), 0.1f / 0.4f);  // steepest at the start
    float previous = 0;
    for (float s = 0.02f; s <= 0.4f; s += 0.02f) {
        EXPECT_GE(curve.Evaluate(s), previous);
        previous = curve.Evaluate(s);
    }
    // previous carries over from the rising part, so the first value here is also held against the
    // climb.
    for (float s = 0.42f; s <= 0.8f; s += 0.02f) {
        EXPECT_LE(curve.Evaluate(s), previous);
        previous = curve.Evaluate(s);
    }
    EXPECT_FLOAT_EQ(curve.Peak(), 1);
    WheelFrictionCurve icy = curve;
    // Stiffness scales the height of the curve and leaves the slip of the peak at 0.4.
    icy.stiffness = 0.3f;
    EXPECT_FLOAT_EQ(icy.Evaluate(0.4f), 0.3f);
    EXPECT_FLOAT_EQ(icy.Peak(), 0.3f);
}

float Sum(const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0f); }

TEST(SprungMass, SharesTheMassSoTheWheelsBalanceTheCentreOfMass) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> wheels;  // (x, z) from the centre of mass
        std::vector<float> expected;
    };
    // Shares times distances must cancel: MassForward has 2 * 375 * 0.65 = 2 * 125 * 1.95. With
    // all wheels ahead of the mass no balance exists without negative shares, so the nearest pair
    // carries everything.
    const std::vector<Case> cases{
        {"Square", {{-0.8f, 1.3f}, {0.8f, 1.3f}, {-0.8f, -1.3f}, {0.8f, -1.3f}}, {250, 250, 250, 250}},
        {"MassForward", {{-0.8f, 0.65f}, {0.8f, 0.65f}, {-0.8f, -1.95f}, {0.8f, -1.95f}}, {375, 375, 125, 125}},
        {"Bike", {{0, 1}, {0, -3}}, {750, 250}},
        {"SixWheels", {{-1, 2}, {1, 2}, {-1, 0}, {1, 0}, {-1, -2}, {1, -2}}, {}},
        {"MassBehindTheWheels", {{-0.8f, 3}, {0.8f, 3}, {-0.8f, 1}, {0.8f, 1}}, {0, 0, 500, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> shares = DistributeSprungMass(c.wheels, 1000);
        ASSERT_EQ(shares.size(), c.wheels.size());
        EXPECT_NEAR(Sum(shares), 1000, 1e-2f);
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(shares[i], c.expected[i], 0.5f) << i;
        // Many splits over six wheels would balance, so this case checks only that each wheel
        // carries something and that the moments cancel.
        if (c.expected.empty()) {
            glm::vec2 moment(0);
            for (size_t i = 0; i < shares.size(); ++i) {
                EXPECT_GT(shares[i], 0);
                moment += c.wheels[i] * shares[i];
            }
            EXPECT_NEAR(moment.x, 0, 0.5f);
            EXPECT_NEAR(moment.y, 0, 0.5f);
        }
    }
}

}  // namespace
}  // namespace ic
