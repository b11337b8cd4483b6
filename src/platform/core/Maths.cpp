/*
 * Stateless helpers for interpolating, stepping, wrapping angles, building rotations and rounding.
 * Angles are passed and returned in degrees, with radians used only inside. The angle functions
 * rest on each other: Repeat wraps, DeltaAngle uses it to find the shorter turn, and LerpAngle and
 * MoveTowardsAngle follow that turn. LookRotation falls back on FromToRotation, and QuatToEuler
 * undoes the axis order of EulerToQuat. Much of the code deals with input that has no direction or
 * no unique axis, where a plain formula would divide by zero.
 */
#include "platform/core/Maths.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace ic::maths {
namespace {

constexpr glm::vec3 kRight(1.0f, 0.0f, 0.0f);
constexpr glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr glm::vec3 kForward(0.0f, 0.0f, 1.0f);

// Below this the cross product of two unit vectors is too short to give an axis.
constexpr float kParallel = 1e-6f;

// A unit axis at right angles to a unit vector; prefers up, so that flat
// directions turn about the vertical.
glm::vec3 Perpendicular(glm::vec3 unit) {
    // Takes away the part of up that lies along unit. For (0, 1, 0) nothing is left, so right is
    // used and the result is (1, 0, 0).
    glm::vec3 axis = kUp - unit * glm::dot(unit, kUp);
    if (glm::length(axis) < 0.1f) axis = kRight - unit * glm::dot(unit, kRight);
    return glm::normalize(axis);
}

// Converting an out-of-range double or a NaN to int is undefined, so these are caught before the
// cast.
int SaturateToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -90 stays -90 here and becomes 270.
    if (wrapped < 0.0) wrapped += 360.0;
    return wrapped;
}

}  // namespace

glm::vec2 Normalized(glm::vec2 v) {
    const float length = glm::length(v);
    return length > kEpsilonNormal ? v / length : glm::vec2(0.0f);
}

glm::vec3 Normalized(glm::vec3 v) {
    const float length = glm::length(v);
    return length > kEpsilonNormal ? v / length : glm::vec3(0.0f);
}

// Written out rather than std::clamp, which is undefined when lo > hi.
float Clamp(float v, float lo, float hi) {
    // With lo above hi the first test that matches wins: Clamp(5, 10, 0) gives 10. A NaN fails
    // both tests and is returned.
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

int Clamp(int v, int lo, int hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
glm::vec4 Lerp(glm::vec4 a, glm::vec4 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

// A t outside 0..1 carries on past the ends: from 10 to 20 at 1.5 gives 25.
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
glm::vec2 LerpUnclamped(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * t; }
glm::vec3 LerpUnclamped(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }
glm::vec4 LerpUnclamped(glm::vec4 a, glm::vec4 b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float v) {
    // Avoids dividing by zero. A range running downwards needs no special case: from 10 to 0, the
    // value 4 gives -6 / -10 = 0.6.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

// The result is not wrapped: from 350 to 10 at 0.5 the delta is 20 and the answer 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    // glm::slerp already flips b onto a's hemisphere for the shorter arc.
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

glm::quat Lerp(glm::quat a, glm::quat b, float t) {
    // q and -q are the same rotation, and glm::mix does not choose the shorter arc itself as
    // glm::slerp does.
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(glm::mix(a, b, Clamp01(t)));
}

// Turns the direction at an even rate while the length changes linearly. Halfway from (2, 0, 0) to
// (0, 4, 0) the length is 3 and the turn 45 degrees, about (2.12, 2.12, 0).
glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t) {
    t = Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector this short has no usable direction, so the points are blended in a straight line.
    if (lengthA <= kEpsilonNormal || lengthB <= kEpsilonNormal) return LerpUnclamped(a, b, t);
    const glm::vec3 unitA = a / lengthA;
    const glm::vec3 unitB = b / lengthB;
    const float length = LerpUnclamped(lengthA, lengthB, t);
    const glm::vec3 cross = glm::cross(unitA, unitB);
    const float sine = glm::length(cross);
    const float cosine = glm::dot(unitA, unitB);
    // Same direction: only the length changes. Opposite directions also have a tiny sine, but they
    // need a half turn, so the next line picks an axis for them.
    if (sine < kParallel && cosine > 0.0f) return unitA * length;
    const glm::vec3 axis = sine < kParallel ? Perpendicular(unitA) : cross / sine;
    const float angle = std::atan2(sine, cosine);
    return (glm::angleAxis(angle * t, axis) * unitA) * length;
}

float MoveTowards(float current, float target, float maxDelta) {
    const float delta = target - current;
    if (std::fabs(delta) <= maxDelta) return target;
    return current + std::copysign(maxDelta, delta);
}

glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDelta) {
    const glm::vec2 delta = target - current;
    const float squared = glm::dot(delta, delta);
    // The zero test prevents a division by zero below. The sign of maxDelta is checked because
    // squaring loses it: a negative step moves away from the target, so -3 from the origin towards
    // (10, 0) gives (-3, 0).
    if (squared == 0.0f || (maxDelta >= 0.0f && squared <= maxDelta * maxDelta)) return target;
    return current + delta / std::sqrt(squared) * maxDelta;
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    const glm::vec3 delta = target - current;
    const float squared = glm::dot(delta, delta);
    if (squared == 0.0f || (maxDelta >= 0.0f && squared <= maxDelta * maxDelta)) return target;
    return current + delta / std::sqrt(squared) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::fabs(delta) <= maxDelta) return target;
    // Aims at current + delta rather than target to take the shorter way: from 350 to 10 in steps
    // of 15 gives 365, which is not wrapped. Once in reach, target is returned as it was given.
    return MoveTowards(current, current + delta, maxDelta);
}

// The result lies above -180 and up to 180. From 350 to 10, Repeat(-340) gives 20; from 10 to 350
// it gives 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// Clamped because rounding can put t - floor(t / length) * length a hair outside.
float Repeat(float t, float length) {
    // Rounding down makes negative values wrap upwards: Repeat(-30, 360) is -30 + 360 = 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Rises to length and falls back over a period of twice the length: PingPong(7, 5) is 5 - |7 - 5|
// = 3.
float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float SmoothStep01(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 f = Normalized(forward);
    if (f == glm::vec3(0.0f)) return glm::identity<glm::quat>();
    const glm::vec3 right = glm::cross(Normalized(up), f);
    const float rightLength = glm::length(right);
    // Up is zero or along forward, so it cannot fix the roll; any rotation that takes +Z to f will
    // do.
    if (rightLength < kParallel) return FromToRotation(kForward, f);
    const glm::vec3 r = right / rightLength;
    // The columns are the images of X, Y and Z. Up is rebuilt from f and r, since the given one
    // need not be at right angles to forward and the matrix must be a pure rotation.
    return glm::normalize(glm::quat_cast(glm::mat3(r, glm::cross(f, r), f)));
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 a = Normalized(from);
    const glm::vec3 b = Normalized(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return glm::identity<glm::quat>();
    const glm::vec3 cross = glm::cross(a, b);
    const float sine = glm::length(cross);
    const float cosine = glm::dot(a, b);
    // Parallel vectors give no axis: the same direction needs no turn, the opposite one a half
    // turn about any perpendicular.
    if (sine < kParallel) {
        if (cosine > 0.0f) return glm::identity<glm::quat>();
        return glm::angleAxis(glm::pi<float>(), Perpendicular(a));
    }
    return glm::angleAxis(std::atan2(sine, cosine), cross / sine);
}

glm::quat EulerToQuat(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first, so the turns are Z, then X, then Y. QuatToEuler depends on
    // this order.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 QuatToEuler(glm::quat q) {
    // Worked in double so that the gimbal test and the wrap to [0, 360) see the
    // float quaternion's own error only.
    const glm::dquat d = glm::normalize(glm::dquat(q));
    // These are the rotation matrix's middle row, which the final Y turn leaves alone: cos x sin
    // z, cos x cos z and -sin x. X and Z can therefore be read before Y is known.
    const double r10 = 2.0 * (d.x * d.y + d.w * d.z);
    const double r11 = 1.0 - 2.0 * (d.x * d.x + d.z * d.z);
    const double r12 = 2.0 * (d.y * d.z - d.w * d.x);
    const double cosX = std::hypot(r10, r11);
    const double x = std::atan2(-r12, cosX);
    const double z = cosX > 1e-6 ? std::atan2(r10, r11) : 0.0;
    // Y is whatever turn is left once X and Z are taken out, which also covers the
    // gimbal lock, where Z is set to 0.
    const glm::dquat xz = glm::angleAxis(x, glm::dvec3(1.0, 0.0, 0.0)) *
                          glm::angleAxis(z, glm::dvec3(0.0, 0.0, 1.0));
    const glm::dquat rest = d * glm::conjugate(xz);
    // What remains is a pure Y turn, and a quaternion holds half its angle.
    const double y = 2.0 * std::atan2(rest.y, rest.w);

    glm::vec3 degrees(static_cast<float>(WrapDegrees(glm::degrees(x))),
                      static_cast<float>(WrapDegrees(glm::degrees(y))),
                      static_cast<float>(WrapDegrees(glm::degrees(z))));
    // Narrowing to float can round a value just under 360 up to 360, which would break the range
    // [0, 360).
    for (int i = 0; i < 3; ++i) {
        if (degrees[i] >= 360.0f) degrees[i] = 0.0f;
    }
    return degrees;
}

float AngleBetween(glm::quat a, glm::quat b) {
    // atan2 of the difference stays accurate for tiny angles where acos(dot) does not.
    const glm::quat d = glm::conjugate(a) * b;
    const float sine = glm::length(glm::vec3(d.x, d.y, d.z));
    // fabs treats d and -d as the same rotation, which keeps the angle within 0..180.
    return glm::degrees(2.0f * std::atan2(sine, std::fabs(d.w)));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // The zero test matters when maxDegrees is negative, as the division below would then be by
    // zero.
    if (angle == 0.0f || angle <= maxDegrees) return to;
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

float AngleBetween(glm::vec3 from, glm::vec3 to) {
    if (glm::dot(from, from) * glm::dot(to, to) < 1e-30f) return 0.0f;
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    // The sign follows the axis: from X to Y is 90 about +Z and -90 about -Z.
    const float angle = AngleBetween(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

int RoundToInt(float v) { return SaturateToInt(RoundHalfEven(static_cast<double>(v))); }

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    const double whole = std::trunc(v);
    // v - trunc(v) is exact for every double, so the tie test is too.
    if (std::fabs(v - whole) != 0.5) return std::round(v);
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -1.5, whole is -1, which is
    // odd, so the step away from zero gives -2.
    return std::fmod(whole, 2.0) == 0.0 ? whole : whole + std::copysign(1.0, v);
}

int FloorToInt(float v) { return SaturateToInt(std::floor(static_cast<double>(v))); }
int CeilToInt(float v) { return SaturateToInt(std::ceil(static_cast<double>(v))); }

// Near zero only (almost) identical values match, as in the engine the game was
// tuned on: the floor is a few subnormals, not FLT_EPSILON.
bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, so 1000000 and 1000000.5 match. The floor keeps
    // it above zero, without which two zeros would fail the strict comparison.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace ic::maths
