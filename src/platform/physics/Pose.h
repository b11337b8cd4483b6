#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace ic {

// A rigid placement in world space: where a body or collider is and how it is turned.
struct Pose {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};

    glm::vec3 TransformPoint(const glm::vec3& local) const { return position + rotation * local; }
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const {
        return glm::inverse(rotation) * (world - position);
    }
    // This pose followed by a placement given in its own frame.
    Pose operator*(const Pose& local) const { return {TransformPoint(local.position), rotation * local.rotation}; }
    Pose Inverse() const {
        const glm::quat inverse = glm::inverse(rotation);
        return {inverse * -position, inverse};
    }

    friend bool operator==(const Pose&, const Pose&) = default;
};

// Position blended linearly, rotation along the shorter arc; t is not clamped.
Pose Interpolate(const Pose& from, const Pose& to, float t);

}  // namespace ic
