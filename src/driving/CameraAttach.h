#pragma once

#include "driving/CameraRigMode.h"
#include "platform/core/Ref.h"

namespace ic {

// The driver's eye view: the rig sits on the attach point (the vehicle's
// driver view point) and turns with it. The driver's head leans into a turn:
// up to `turnEffect` degrees at full lock, following the vehicle's steering
// at `smoothSpeed`. The look buttons turn the camera inside the rig; leaving the
// view puts it straight again.
class CameraAttach : public CameraRigMode {
public:
    Ref<Transform> attachTarget;  // the vehicle itself when unset
    float turnEffect = 20.0f;
    float smoothSpeed = 2.0f;

    void Fields(FieldVisitor& f) override;
    void SetViewConfig(const VehicleView& view) override;
    void Initialize(Transform& rig) override;
    void Enable(Transform& rig, Transform* player, const glm::vec3& offset) override;
    void Update(Transform& rig, Transform* player, const glm::vec3& offset) override;
    void Disable(Transform& rig, Transform* player, const glm::vec3& offset) override;

    float headTurn() const { return m_headTurn; }

private:
    Ref<Camera> m_camera;
    float m_headTurn = 0.0f;
};

}  // namespace ic
