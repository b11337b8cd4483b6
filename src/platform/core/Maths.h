#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The game's numbers were tuned against these exact behaviours: fractions are
// clamped, "towards" lands exactly on the target, halves round to even, angles are
// degrees. World axes: +X right, +Y up, +Z forward; a positive turn about +Y takes
// +Z towards +X. Euler angles apply Z, then X, then Y.
namespace ic::maths {

// Vectors at most this long normalise to zero instead of blowing up.
constexpr float kEpsilonNormal = 0.00001f;

glm::vec2 Normalized(glm::vec2 v);
glm::vec3 Normalized(glm::vec3 v);

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);

// t is clamped to [0, 1].
float Lerp(float a, float b, float t);
glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
glm::vec4 Lerp(glm::vec4 a, glm::vec4 b, float t);
float LerpUnclamped(float a, float b, float t);
glm::vec2 LerpUnclamped(glm::vec2 a, glm::vec2 b, float t);
glm::vec3 LerpUnclamped(glm::vec3 a, glm::vec3 b, float t);
glm::vec4 LerpUnclamped(glm::vec4 a, glm::vec4 b, float t);
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);
// Degrees, the short way round.
float LerpAngle(float a, float b, float t);

// Quaternion interpolations take the shorter arc and clamp t to [0, 1].
glm::quat Slerp(glm::quat a, glm::quat b, float t);
glm::quat Lerp(glm::quat a, glm::quat b, float t);
// Turns direction and blends length, for vectors that are directions.
glm::vec3 Slerp(glm::vec3 a, glm::vec3 b, float t);

// Moves by at most maxDelta and returns exactly target once it is within reach.
float MoveTowards(float current, float target, float maxDelta);
glm::vec2 MoveTowards(glm::vec2 current, glm::vec2 target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);

// Shortest signed difference in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep01(float t);

// Turns +Z to forward keeping +Y as close to up as it can. A zero forward gives
// identity; a forward along up gives the shortest turn from +Z.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));
// The shortest turn taking the direction from onto the direction to.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);

// Degrees, applied Z, then X, then Y.
glm::quat EulerToQuat(glm::vec3 degrees);
// Each component in [0, 360); at X = 90 or 270 the whole turn goes to Y and Z is 0.
glm::vec3 QuatToEuler(glm::quat q);

float AngleBetween(glm::quat a, glm::quat b);
// Turns from towards to by at most maxDegrees; exactly to once within reach.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
// Unsigned degrees; 0 when either vector is zero.
float AngleBetween(glm::vec3 from, glm::vec3 to);
// Signed by the turn about axis: +Z -> +X about +Y is +90.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

// Halves go to the even neighbour. Results beyond int saturate; NaN gives 0.
int RoundToInt(float v);
double RoundHalfEven(double v);
int FloorToInt(float v);
int CeilToInt(float v);

// Equal within a relative tolerance, with a floor for values near zero.
bool Approximately(float a, float b);

}  // namespace ic::maths
