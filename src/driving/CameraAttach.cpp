/*
 * Keeps the camera rig on the driver's seat and leans it with the steering. SetViewConfig supplies
 * the seat and Initialize finds the camera, which Enable and Disable then adjust. Update moves
 * only the rig, so the camera's own local turn is left alone until Disable clears it.
 */
#include "driving/CameraAttach.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "driving/CameraRotate.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicle/VehicleView.h"

namespace ic {

void CameraAttach::Fields(FieldVisitor& f) {
    f("turnEffect", turnEffect);
    f("smoothSpeed", smoothSpeed);
}

void CameraAttach::SetViewConfig(const VehicleView& view) { attachTarget = view.driverView; }

void CameraAttach::Initialize(Transform& rig) { m_camera = FindCamera(rig); }

void CameraAttach::Enable(Transform& /*rig*/, Transform* /*player*/, const glm::vec3& /*offset*/) {
    if (!m_camera) return;
    m_camera->fieldOfView = 60.0f;
    m_camera->nearClipPlane = 0.1f;
}

void CameraAttach::Update(Transform& rig, Transform* player, const glm::vec3& /*offset*/) {
    Transform* seat = attachTarget ? attachTarget.get() : player;
    if (!seat) return;
    // The vehicle's own steering, whichever control feeds it (hub, wheel or tilt).
    const VehicleController* vehicle = player ? player->sceneObject().GetComponent<VehicleController>() : nullptr;
    const float steering = vehicle ? vehicle->steerInput() : 0.0f;
    const float wanted = maths::Clamp(steering, -1.0f, 1.0f) * turnEffect;
    // Steering 0.5 with a turnEffect of 20 wants 10 degrees. At smoothSpeed 2 and a 0.02 second
    // frame the step is 0.04 of the gap, or 0.4 degrees from rest. The clamp keeps a long frame
    // from overshooting.
    m_headTurn += (wanted - m_headTurn) * maths::Clamp01(smoothSpeed * Time::deltaTime());
    const glm::quat lean = glm::angleAxis(glm::radians(m_headTurn), glm::vec3(0.0f, 1.0f, 0.0f));
    // Multiplying on the right turns about the seat's own up axis, so the lean follows a vehicle
    // that is tilted.
    rig.SetPositionAndRotation(seat->position(), seat->rotation() * lean);
}

void CameraAttach::Disable(Transform& /*rig*/, Transform* /*player*/, const glm::vec3& /*offset*/) {
    if (!m_camera) return;
    // A look still turning would carry on into the next view.
    if (auto* look = m_camera->GetComponent<CameraRotate>()) look->Straighten();
    // The identity rotation, with w given first.
    m_camera->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace ic
