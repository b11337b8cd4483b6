#pragma once

#include "driving/CameraPackageMode.h"
#include "platform/vehicle/FreeCameraMode.h"

namespace ic {

// The package's free camera: dragging over the world looks round, the first
// gamepad's right stick flies it (x across, y ahead), never far from the vehicle.
class CameraFreeView : public CameraPackageMode<FreeCameraMode> {
public:
    void Update(Transform& rig, Transform* player, const glm::vec3& offset) override;
};

}  // namespace ic
