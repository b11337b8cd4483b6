/*
 * Pins the numeric contract of the maths helpers: scalar clamps and rounding, angles in degrees,
 * and vector and quaternion operations. Expected values are mostly worked out by hand and kept in
 * tables, with exact comparison where the result must be exact and a tolerance where trigonometry
 * rounds. Rotations are compared through the vectors they turn or the angle between them, because
 * equal rotations can have different components. The tests share only constants and small helpers,
 * so they can run in any order.
 */
#include "platform/core/Maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace ic {
namespace {

using namespace maths;

constexpr glm::vec3 kRight(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);

// Each component is compared on its own, so the tolerance bounds the error per axis and not the
// length of the difference.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// q and -q are the same rotation; the tolerance is in degrees.
void ExpectSameRotation(glm::quat actual, glm::quat expected, float tolerance = 1e-3f) {
    // This relies on AngleBetween giving the same result for q and -q, which the quaternion
    // interpolation test checks separately with -b.
    EXPECT_LT(AngleBetween(actual, expected), tolerance)
        << "actual (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ")"
        << " expected (" << expected.w << ", " << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Normalising a zero vector inside a rotation helper would give NaN components, so finiteness is
// tested first and then the length, with room for float rounding.
bool IsUnit(glm::quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) &&
           std::fabs(glm::length(q) - 1.0f) < 1e-5f;
}

TEST(Maths, PositiveTurnAboutUpTakesForwardTowardsRight) {
    // The axes are +X right, +Y up and +Z forward. A yaw of +90 must carry +Z onto +X through both
    // the axis-angle and the Euler route.
    ExpectNear(glm::angleAxis(glm::radians(90.0f), kUp) * kForward, kRight);
    ExpectNear(EulerToQuat({0.0f, 90.0f, 0.0f}) * kForward, kRight);
    // The third argument decides the sign: seen about up, forward to right is positive, and
    // swapping the two directions negates the result.
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(kRight, kForward, kUp), -90.0f);
}

TEST(Maths, NormalizedGivesZeroForTinyVectors) {
    // The cut-off lies between the lengths tested here: 0.00001 still gives zero, while 0.00002 is
    // scaled up to a full unit vector. Callers therefore get either zero or a unit vector, not a
    // division by almost nothing.
    EXPECT_EQ(Normalized(glm::vec3(0.0f)), glm::vec3(0.0f));
    EXPECT_EQ(Normalized(glm::vec3(0.00001f, 0.0f, 0.0f)), glm::vec3(0.0f));
    EXPECT_EQ(Normalized(glm::vec2(0.0f, 0.000009f)), glm::vec2(0.0f));
    ExpectNear(Normalized(glm::vec3(0.00002f, 0.0f, 0.0f)), kRight);
    ExpectNear(Normalized(glm::vec3(3.0f, 0.0f, 4.0f)), {0.6f, 0.0f, 0.8f});
    const glm::vec2 flat = Normalized(glm::vec2(0.0f, -5.0f));
    EXPECT_FLOAT_EQ(flat.x, 0.0f);
    EXPECT_FLOAT_EQ(flat.y, -1.0f);
}

TEST(Maths, ClampsAndInterpolations) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Clamp(2.5f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    // Lerp clamps the factor, so 1.5 acts as 1 and gives 20. LerpUnclamped extrapolates: 10 + 1.5
    // * 10 = 25.
    EXPECT_EQ(Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Lerp(glm::vec3(0.0f), glm::vec3(2.0f), 2.0f), glm::vec3(2.0f));
    EXPECT_EQ(Lerp(glm::vec4(0.0f), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f), 0.5f), glm::vec4(0.5f, 0.25f, 0.0f, 0.5f));
    EXPECT_EQ(LerpUnclamped(glm::vec2(0.0f), glm::vec2(1.0f), -1.0f), glm::vec2(-1.0f));
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // A descending range works too: (12.5 - 20) / (10 - 20) = 0.75.
    EXPECT_EQ(InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
    // Equal ends would divide zero by zero, so the result is fixed at 0.
    EXPECT_EQ(InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_EQ(SmoothStep01(-1.0f), 0.0f);
    EXPECT_EQ(SmoothStep01(0.5f), 0.5f);
    // The curve is t * t * (3 - 2t), here 0.0625 * 2.5 = 0.15625. Inputs outside 0 to 1 are
    // clamped first.
    EXPECT_FLOAT_EQ(SmoothStep01(0.25f), 0.15625f);
    EXPECT_EQ(SmoothStep01(3.0f), 1.0f);
}

TEST(Maths, AnglesGoTheShortWay) {
    struct Case {
        float current, target, delta;
    };
    // Results lie above -180 and up to 180 inclusive. An exact half turn is therefore +180 from
    // either side, even for 0 to -180, and whole extra turns drop out: 540 reads as 180.
    const std::vector<Case> cases = {
        {0.0f, 90.0f, 90.0f},   {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f},
        {0.0f, 180.0f, 180.0f}, {180.0f, 0.0f, 180.0f},  {0.0f, -180.0f, 180.0f},
        {0.0f, 540.0f, 180.0f}, {-720.0f, 45.0f, 45.0f}, {90.0f, 90.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    }
    // The result is not wrapped back into one turn: 350 + 20 * 0.5 = 360, and below, with the
    // factor clamped to 1, 10 - 20 = -10.
    EXPECT_FLOAT_EQ(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(LerpAngle(10.0f, 350.0f, 2.0f), -10.0f);
}

TEST(Maths, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat wraps downwards for negative input, so -1 with length 3 gives 2 and not -1. PingPong
    // folds a period of twice the length: 4 is one past the top, so it comes back to 2, and -1 is
    // the same as 5, which gives 1.
    const std::vector<Case> cases = {
        {0.0f, 3.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 2.0f, 2.0f},  {4.0f, 3.0f, 1.0f, 2.0f},
        {7.0f, 3.0f, 1.0f, 1.0f}, {-1.0f, 3.0f, 2.0f, 1.0f}, {-4.0f, 3.0f, 2.0f, 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(PingPong(c.t, c.length), c.pingPong) << c.t;
    }
    // Rounding just below a whole period must not leave [0, length].
    const float nearPeriod = Repeat(-1e-9f, 360.0f);
    // 360 - 1e-9 rounds to 360 in float, so the upper bound has to be inclusive here.
    EXPECT_GE(nearPeriod, 0.0f);
    EXPECT_LE(nearPeriod, 360.0f);
}

TEST(Maths, MoveTowardsLandsExactlyOnTarget) {
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left and the step is 3, so the target is returned instead of overshooting to 12.
    // The next line has a distance equal to the step, which must land as well.
    EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(MoveTowards(7.0f, 10.0f, 3.0f), 10.0f);

    // These coordinates have no exact float form, so the exact comparison in the loop can end it
    // only if the last step returns the target itself and not a computed sum. The distance is
    // about 5.74, so steps of 0.5 need 12 rounds; the limit of 100 stops an endless loop if it
    // never lands.
    const glm::vec3 target(0.1f, 0.7f, -0.3f);
    glm::vec3 position(5.0f, -2.0f, 1.0f);
    int steps = 0;
    while (position != target && steps < 100) {
        const glm::vec3 next = MoveTowards(position, target, 0.5f);
        EXPECT_LE(glm::length(next - position), 0.5f + 1e-5f);
        position = next;
        ++steps;
    }
    EXPECT_EQ(position, target);
    EXPECT_EQ(MoveTowards(glm::vec2(1.0f, 1.0f), glm::vec2(1.0f, 4.0f), 1.0f), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(MoveTowards(glm::vec2(1.0f, 1.0f), glm::vec2(1.0f, 1.5f), 1.0f), glm::vec2(1.0f, 1.5f));

    // The short way from 350 to 10 is upwards through 360. When the step covers the remaining 20
    // degrees the target comes back as given, 10 and not 370.
    EXPECT_EQ(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_EQ(MoveTowardsAngle(350.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_EQ(MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f);
}

TEST(Maths, RoundsHalvesToEven) {
    struct Case {
        float value;
        int rounded, floor, ceil;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 33.5 gives 34. For 0.49999997 the usual
    // trick of adding 0.5 and flooring in float would reach 1. Values beyond the int range
    // saturate, since converting them directly is undefined in C++.
    const std::vector<Case> cases = {
        {33.5f, 34, 33, 34}, {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},
        {-2.5f, -2, -3, -2}, {-3.5f, -4, -4, -3}, {2.4f, 2, 2, 3},    {2.6f, 3, 2, 3},
        {-0.4f, 0, -1, 0},   {-0.6f, -1, -1, 0},  {7.0f, 7, 7, 7},    {0.49999997f, 0, 0, 1},
        {1e10f, INT_MAX, INT_MAX, INT_MAX},       {-1e10f, INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
    }
    // NaN has no integer value and converting it is undefined, so 0 is the agreed result.
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(RoundHalfEven(4.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-5.5), -6.0);
    EXPECT_EQ(RoundHalfEven(4.500000001), 5.0);
    EXPECT_EQ(RoundHalfEven(0.49999999999999994), 0.0);
    // Just below 2^52 doubles are still 0.5 apart, so this half is exact and must go to the even
    // 4503599627370494.
    EXPECT_EQ(RoundHalfEven(4503599627370494.5), 4503599627370494.0);
}

TEST(Maths, ApproximatelyIsRelative) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    // The tolerance grows with the operands: a gap of about 0.05 passes at 100000, while 0.00001
    // fails at 1.
    EXPECT_TRUE(Approximately(100000.0f, 100000.05f));
    EXPECT_FALSE(Approximately(100000.0f, 100001.0f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
    // It shrinks towards zero as well, so this is no test for "nearly zero": callers need their
    // own threshold for that.
    EXPECT_FALSE(Approximately(0.0f, 1e-7f));
}

TEST(Maths, EulerAnglesApplyZThenXThenY) {
    struct Case {
        glm::vec3 euler, input, output;
    };
    // A positive pitch takes forward down and a positive roll takes right up. The combined rows
    // are chosen so that another order of the three turns would give a different vector.
    const std::vector<Case> cases = {
        {{90.0f, 0.0f, 0.0f}, kForward, -kUp},
        {{0.0f, 0.0f, 90.0f}, kRight, kUp},
        // Z before X: +X goes up, then X tips up onto forward.
        {{90.0f, 0.0f, 90.0f}, kRight, kForward},
        // Z before Y: +X goes up and the turn about Y leaves it there.
        {{0.0f, 90.0f, 90.0f}, kRight, kUp},
        // X before Y: forward goes down and stays down.
        {{90.0f, 90.0f, 0.0f}, kForward, -kUp},
        {{0.0f, -90.0f, 0.0f}, kForward, -kRight},
    };
    for (const Case& c : cases) {
        ExpectNear(EulerToQuat(c.euler) * c.input, c.output);
    }
}

TEST(Maths, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        glm::vec3 written, read;
    };
    // At pitch 90 yaw and roll turn about the same line, so only their difference survives: 30 -
    // 20 = 10. At pitch 270 it is their sum: 30 + 20 = 50.
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, {10.0f, 20.0f, 30.0f}},
        {{-10.0f, -20.0f, -30.0f}, {350.0f, 340.0f, 330.0f}},
        {{0.0f, 450.0f, 0.0f}, {0.0f, 90.0f, 0.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        {{89.0f, 45.0f, 0.0f}, {89.0f, 45.0f, 0.0f}},
        {{271.0f, 0.0f, 15.0f}, {271.0f, 0.0f, 15.0f}},
        // Past the vertical, pitch folds back and yaw and roll turn half round.
        {{100.0f, 0.0f, 0.0f}, {80.0f, 180.0f, 180.0f}},
        // In the gimbal lock roll is folded into yaw.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
        {{270.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const glm::vec3 read = QuatToEuler(EulerToQuat(c.written));
        for (int i = 0; i < 3; ++i) {
            // The range is checked apart from the value, because DeltaAngle below treats 360 and 0
            // as equal and would hide a reading of 360.
            EXPECT_GE(read[i], 0.0f);
            EXPECT_LT(read[i], 360.0f);
            // 359.99997 and 0 are the same reading of a float rotation.
            EXPECT_NEAR(DeltaAngle(read[i], c.read[i]), 0.0f, 2e-3f)
                << "axis " << i << " of (" << c.written.x << ", " << c.written.y << ", " << c.written.z << ")";
        }
    }
}

TEST(Maths, EulerAnglesRoundTripEveryRotation) {
    std::vector<glm::quat> rotations;
    // Steps of 22.5 land exactly on pitches of 90 and 270 in both directions, so the grid includes
    // the gimbal lock itself.
    for (float x = -360.0f; x <= 360.0f; x += 22.5f) {
        for (float y = -180.0f; y <= 180.0f; y += 45.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 60.0f) rotations.push_back(EulerToQuat({x, y, z}));
        }
    }
    // Just off the gimbal lock, where a coarse lock test would drop the roll.
    for (float offset : {1e-2f, 1e-3f, 1e-4f, 1e-5f}) {
        rotations.push_back(EulerToQuat({90.0f + offset, 40.0f, 70.0f}));
        rotations.push_back(EulerToQuat({270.0f - offset, 200.0f, 10.0f}));
    }
    // The raw components have a squared length of 0.84, so they must be normalised to stand for a
    // rotation.
    rotations.push_back(glm::normalize(glm::quat(0.3f, -0.5f, 0.7f, 0.1f)));
    for (const glm::quat& q : rotations) {
        const glm::vec3 euler = QuatToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(euler[i], 0.0f);
            EXPECT_LT(euler[i], 360.0f);
        }
        // Rotations are compared, not angles, since several triples name the same rotation: (100,
        // 0, 0) reads back as (80, 180, 180).
        ExpectSameRotation(EulerToQuat(euler), q);
    }
}

TEST(Maths, LookRotationTurnsForwardAndKeepsUp) {
    const glm::vec3 direction = glm::normalize(glm::vec3(1.0f, 0.5f, -2.0f));
    const glm::quat q = LookRotation(direction);
    ExpectNear(q * kForward, direction);
    // Facing a direction leaves the roll about it free. This pins it: right must be up cross
    // direction, which keeps the horizon level, and the next check rules out the upside-down
    // solution.
    ExpectNear(q * kRight, glm::normalize(glm::cross(kUp, direction)));
    EXPECT_GT((q * kUp).y, 0.0f);

    ExpectNear(LookRotation({5.0f, 0.0f, 0.0f}) * kUp, kUp);
    ExpectSameRotation(LookRotation(kRight), glm::angleAxis(glm::radians(90.0f), kUp));
    ExpectSameRotation(LookRotation(-kForward), glm::angleAxis(glm::radians(180.0f), kUp));
    // A zero direction gives no heading, so the identity is returned.
    ExpectSameRotation(LookRotation(glm::vec3(0.0f)), glm::identity<glm::quat>());
    ExpectNear(LookRotation(kForward, kRight) * kUp, kRight);
}

TEST(Maths, LookRotationAlongUpIsStillARotation) {
    // With forward parallel to up their cross product is zero and gives no right axis, so another
    // one has to be chosen or the result would be NaN.
    for (const glm::vec3& forward : {kUp, -kUp, glm::vec3(0.0f, 3.0f, 0.0f)}) {
        const glm::quat q = LookRotation(forward);
        EXPECT_TRUE(IsUnit(q));
        ExpectNear(q * kForward, glm::normalize(forward));
    }
    // Looking straight up is a pitch of -90, read as 270, and the freely chosen axis must leave
    // yaw and roll at zero.
    ExpectNear(QuatToEuler(LookRotation(kUp)), {270.0f, 0.0f, 0.0f}, 1e-3f);
    const glm::quat zeroUp = LookRotation(kRight, glm::vec3(0.0f));
    EXPECT_TRUE(IsUnit(zeroUp));
    ExpectNear(zeroUp * kForward, kRight);
}

TEST(Maths, FromToRotation) {
    ExpectNear(FromToRotation(kForward, kRight) * kForward, kRight);
    // Lengths do not matter: 2 and 3 give the same turn as unit vectors.
    ExpectNear(FromToRotation({0.0f, 0.0f, 2.0f}, {0.0f, -3.0f, 0.0f}) * kForward, -kUp);
    ExpectSameRotation(FromToRotation(kRight, kRight), glm::identity<glm::quat>());
    // Opposite vectors can be joined by a half turn about many axes. The check on up below settles
    // that it is the vertical one.
    const glm::quat half = FromToRotation(kForward, -kForward);
    EXPECT_TRUE(IsUnit(half));
    ExpectNear(half * kForward, -kForward);
    ExpectNear(half * kUp, kUp);
    ExpectSameRotation(FromToRotation(glm::vec3(0.0f), kRight), glm::identity<glm::quat>());
}

TEST(Maths, QuaternionInterpolationClampsAndTakesTheShortArc) {
    const glm::quat a = glm::identity<glm::quat>();
    const glm::quat b = EulerToQuat({0.0f, 90.0f, 0.0f});
    const glm::quat halfway = EulerToQuat({0.0f, 45.0f, 0.0f});
    ExpectSameRotation(Slerp(a, b, 0.5f), halfway);
    // -b is the same rotation as b but lies on the far side. Blended without flipping the sign,
    // the halfway point would be a yaw of -135 instead of 45.
    ExpectSameRotation(Slerp(a, -b, 0.5f), halfway);
    ExpectSameRotation(Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Slerp(a, b, -1.0f), a);
    ExpectSameRotation(Lerp(a, -b, 0.5f), halfway);
    ExpectSameRotation(Lerp(a, b, 7.0f), b);
    // Blending the components in a straight line would leave a length of about 0.94 here, so the
    // result has to be normalised again.
    EXPECT_TRUE(IsUnit(Lerp(a, b, 0.3f)));

    EXPECT_NEAR(AngleBetween(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(a, -b), 90.0f, 1e-3f);
    // The dot product of these two is about 1 - 3.8e-9, which a float rounds to 1. An arc cosine
    // of it would read 0, so small angles need another formula.
    EXPECT_NEAR(AngleBetween(a, EulerToQuat({0.01f, 0.0f, 0.0f})), 0.01f, 1e-4f);
    EXPECT_EQ(AngleBetween(b, b), 0.0f);

    const glm::quat step = RotateTowards(a, b, 30.0f);
    EXPECT_NEAR(AngleBetween(a, step), 30.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(step, b), 60.0f, 1e-3f);
    // A step larger than the 90 degrees left returns the target itself, hence the exact
    // comparison.
    EXPECT_EQ(RotateTowards(a, b, 120.0f), b);
}

TEST(Maths, VectorSlerpTurnsDirectionAndBlendsLength) {
    // Direction and length are blended separately: 45 degrees between the two, and (1 + 3) / 2 = 2
    // long. A plain Lerp would give a shorter vector pointing elsewhere.
    const glm::vec3 halfway = Slerp(kRight, glm::vec3(0.0f, 0.0f, 3.0f), 0.5f);
    EXPECT_NEAR(glm::length(halfway), 2.0f, 1e-5f);
    EXPECT_NEAR(AngleBetween(halfway, kRight), 45.0f, 1e-3f);
    ExpectNear(Slerp(kRight, kForward, 2.0f), kForward);
    ExpectNear(Slerp(kRight, glm::vec3(3.0f, 0.0f, 0.0f), 0.5f), {2.0f, 0.0f, 0.0f});

    // Opposite vectors define no single plane to turn in. The halfway point may be any
    // perpendicular direction, but it must be finite and keep the length.
    const glm::vec3 opposite = Slerp(kRight, -kRight, 0.5f);
    EXPECT_TRUE(std::isfinite(opposite.x) && std::isfinite(opposite.y) && std::isfinite(opposite.z));
    EXPECT_NEAR(glm::length(opposite), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(opposite, kRight), 0.0f, 1e-5f);
    // A zero vector has no direction to turn from, so this case scales linearly: a quarter of up.
    ExpectNear(Slerp(glm::vec3(0.0f), kUp, 0.25f), {0.0f, 0.25f, 0.0f});
}

TEST(Maths, AngleBetweenVectors) {
    EXPECT_FLOAT_EQ(AngleBetween(kRight, kUp), 90.0f);
    EXPECT_FLOAT_EQ(AngleBetween(kRight, -kRight), 180.0f);
    EXPECT_FLOAT_EQ(AngleBetween(glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(1.0f, 1.0f, 0.0f)), 45.0f);
    // The angle to a zero vector is undefined; 0 is returned instead of NaN.
    EXPECT_EQ(AngleBetween(glm::vec3(0.0f), kUp), 0.0f);
    EXPECT_EQ(AngleBetween(kRight, kRight), 0.0f);
    EXPECT_NEAR(SignedAngle(kForward, glm::vec3(-1.0f, 0.0f, 1.0f), kUp), -45.0f, 1e-4f);
}

}  // namespace
}  // namespace ic
