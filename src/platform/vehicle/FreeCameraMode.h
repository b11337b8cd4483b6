#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Transform.h"
#include "platform/vehicle/CameraMode.h"

namespace ic {

// Flies wherever it is steered, on a leash: it never strays farther from the
// vehicle than the range's maximum. It starts behind and above the vehicle,
// looking at it. It keeps flying while the game is paused.
class FreeCameraMode : public CameraMode {
public:
    float flySpeed = 10;         // metres per second at full stick
    float lookDegrees = 0.25f;   // turn per pixel
    float minPitch = -85;
    float maxPitch = 85;

    // Held direction in the camera's own axes (x right, y up, z ahead), each -1..1.
    void Fly(const glm::vec3& direction) { fly_ = direction; }
    // Pixels, x to the right and y up, taken at the next update.
    void Look(const glm::vec2& pixels) { look_ += pixels; }

    void Reset(Transform& rig, Transform* target, const glm::vec3& offset) override;
    void Update(Transform& rig, Transform* target, const glm::vec3& offset) override;

private:
    glm::vec3 fly_{0, 0, 0};
    glm::vec2 look_{0, 0};
    float yaw_ = 0;
    float pitch_ = 0;
};

}  // namespace ic
