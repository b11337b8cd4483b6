#pragma once

#include "driving/CameraPackageMode.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/OrbitCameraMode.h"

namespace ic {

// The package's orbit camera round the vehicle's view centre: dragging over
// the world turns it, the mouse wheel brings it nearer or farther. It opens
// on a three-quarter view from above: straight behind it looked almost like
// the chase view, and the player could not tell the mode had changed.
class CameraOrbitView : public CameraPackageMode<OrbitCameraMode> {
public:
    // Degrees round from behind the vehicle towards its left, and down onto it.
    float startTurn = 35.0f;
    float startPitch = 28.0f;

    void Fields(FieldVisitor& f) override;
    void SetViewConfig(const VehicleView& view) override;
    void Initialize(Transform& rig) override;
    void Enable(Transform& rig, Transform* player, const glm::vec3& offset) override;
    void Reset(Transform& rig, Transform* player, const glm::vec3& offset) override;
    void Update(Transform& rig, Transform* player, const glm::vec3& offset) override;

private:
    Ref<Camera> m_camera;
};

}  // namespace ic
