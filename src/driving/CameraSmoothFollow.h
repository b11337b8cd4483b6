#pragma once

#include "driving/CameraRigMode.h"
#include "platform/core/Ref.h"

namespace ic {

// The chase camera: behind the vehicle at `distance` and `height`, turning
// towards where the vehicle travels (or where it faces, without
// `followVelocity`). Standing still, or below 1 unit per second, it keeps the
// heading it had.
class CameraSmoothFollow : public CameraRigMode {
public:
    Ref<Transform> centerView;  // the point to follow; the vehicle itself when unset
    float distance = 10.0f;
    float height = 5.0f;
    float viewHeightRatio = 0.5f;
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    bool followVelocity = true;
    float velocityDamping = 5.0f;

    void Fields(FieldVisitor& f) override;
    void SetViewConfig(const VehicleView& view) override;
    void Initialize(Transform& rig) override;
    void Enable(Transform& rig, Transform* player, const glm::vec3& offset) override;
    void Reset(Transform& rig, Transform* player, const glm::vec3& offset) override;
    void Update(Transform& rig, Transform* player, const glm::vec3& offset) override;

    float targetAngle() const { return m_smoothTargetAngle; }

private:
    Ref<Camera> m_camera;
    glm::vec3 m_smoothLastPos{0.0f};
    glm::vec3 m_smoothVelocity{0.0f};
    float m_smoothTargetAngle = 0.0f;
};

}  // namespace ic
