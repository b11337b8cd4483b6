#pragma once

#include "platform/core/Transform.h"
#include "platform/vehicle/CameraMode.h"

namespace ic {

// Stands still at a point beside the road ahead of the vehicle and turns to
// watch it go by. Once the vehicle is farther than the range allows, a new point
// is taken ahead of it; nearer than the minimum, the camera steps back.
class LookAtCameraMode : public CameraMode {
public:
    float height = 2;  // above the vehicle
    // How far to the side of the vehicle's path the point lies, as a share of the distance.
    float sideShare = 0.5f;

    void Reset(Transform& rig, Transform* target, const glm::vec3& offset) override;
    void Update(Transform& rig, Transform* target, const glm::vec3& offset) override;

    const glm::vec3& point() const { return point_; }

private:
    void PlaceAhead(const Transform& target, const glm::vec3& focus);

    glm::vec3 point_{0, 0, 0};
};

}  // namespace ic
