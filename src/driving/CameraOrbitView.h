#pragma once

#include "driving/CameraPackageMode.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/OrbitCameraMode.h"

namespace ic {

// The package's orbit camera round the vehicle's view centre: dragging over
// the world turns it, the mouse wheel brings it nearer or farther.
class CameraOrbitView : public CameraPackageMode<OrbitCameraMode> {
public:
    void SetViewConfig(const VehicleView& view) override;
    void Initialize(Transform& rig) override;
    void Enable(Transform& rig, Transform* player, const glm::vec3& offset) override;
    void Update(Transform& rig, Transform* player, const glm::vec3& offset) override;

private:
    Ref<Camera> m_camera;
};

}  // namespace ic
