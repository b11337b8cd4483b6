#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/CameraMode.h"

namespace ic {

// Circles the vehicle: dragging turns the view round it and up or down,
// zooming brings it nearer or farther within the range. It starts behind the
// vehicle, looking slightly down.
class OrbitCameraMode : public CameraMode {
public:
    Ref<Transform> center;      // the point to circle; the target itself when unset
    float dragDegrees = 0.25f;  // turn per pixel dragged
    float minPitch = -5;
    float maxPitch = 80;
    float startPitch = 15;

    // Pixels, x to the right and y up: dragging right goes round to the left of
    // the vehicle, dragging up looks from lower down.
    void Drag(const glm::vec2& pixels);
    // Positive comes nearer.
    void Zoom(float metres);

    void Reset(Transform& rig, Transform* target, const glm::vec3& offset) override;
    void Update(Transform& rig, Transform* target, const glm::vec3& offset) override;

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

private:
    float yaw_ = 0;
    float pitch_ = 15;
};

}  // namespace ic
