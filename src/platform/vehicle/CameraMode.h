#pragma once

#include <glm/vec3.hpp>

namespace ic {

class Transform;

// How close a camera may come to what it watches, and how far it may stay.
struct CameraRange {
    float distance = 10;
    float minDistance = 3;
    float maxDistance = 50;

    float Clamped(float d) const;
};

// One way of placing a camera rig around a target (a vehicle). Initialize runs
// once; Enable and then Reset when the mode becomes the active one; Update each
// frame after the frame's updates; Disable when another mode takes over. The
// offset moves the point watched away from the target's origin. A step a mode
// has no use for does nothing, and every step does nothing without a target.
class CameraMode {
public:
    virtual ~CameraMode() = default;

    virtual void Initialize(Transform& /*rig*/) {}
    virtual void Enable(Transform& /*rig*/, Transform* /*target*/, const glm::vec3& /*offset*/) {}
    virtual void Reset(Transform& /*rig*/, Transform* /*target*/, const glm::vec3& /*offset*/) {}
    virtual void Update(Transform& /*rig*/, Transform* /*target*/, const glm::vec3& /*offset*/) {}
    virtual void Disable(Transform& /*rig*/, Transform* /*target*/, const glm::vec3& /*offset*/) {}

    CameraRange range;
};

}  // namespace ic
