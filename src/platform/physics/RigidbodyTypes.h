#pragma once

#include "platform/core/FieldEnum.h"

namespace ic {

// How AddForce and its relatives read their vector.
enum class ForceMode {
    Force,           // newtons, spread over the next step
    Acceleration,    // metres per second squared over the next step, whatever the mass
    Impulse,         // newton-seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// What the transform of a simulated body shows between two steps.
enum class RigidbodyInterpolation {
    None,         // the pose of the last step
    Interpolate,  // a pose between the last two steps, by how far the frame is into the next one
};

template <>
struct FieldEnum<RigidbodyInterpolation>
    : FieldEnumRange<RigidbodyInterpolation::None, RigidbodyInterpolation::Interpolate> {};

// World axes a body may not move along or turn about; combine with |.
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

}  // namespace ic
