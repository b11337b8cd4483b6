/*
 * Steers the package's orbit camera by this frame's drag and wheel, fed in ahead of the package's
 * own update. The view centre comes from the vehicle's view, and the opening angle is set again on
 * each reset.
 */
#include "driving/CameraOrbitView.h"

#include "driving/CameraDrag.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace ic {

void CameraOrbitView::Fields(FieldVisitor& f) {
    CameraPackageMode::Fields(f);
    f("startTurn", startTurn);
    f("startPitch", startPitch);
}

void CameraOrbitView::SetViewConfig(const VehicleView& view) {
    CameraPackageMode::SetViewConfig(view);
    package.center = view.centerView;
}

void CameraOrbitView::Initialize(Transform& rig) {
    CameraPackageMode::Initialize(rig);
    m_camera = FindCamera(rig);
}

void CameraOrbitView::Enable(Transform& rig, Transform* player, const glm::vec3& offset) {
    CameraPackageMode::Enable(rig, player, offset);
    // The lens is set on each activation, since the chase mode sets its own values on the camera
    // it finds.
    if (m_camera) m_camera->fieldOfView = 50.0f;
}

void CameraOrbitView::Reset(Transform& rig, Transform* player, const glm::vec3& offset) {
    package.startPitch = startPitch;
    CameraPackageMode::Reset(rig, player, offset);
    // Turned as a drag would turn it, so dragging carries on from there.
    package.Drag({startTurn / package.dragDegrees, 0.0f});
    // The base update, not this class's own: it places the rig at once without taking in the
    // frame's drag or wheel.
    CameraPackageMode::Update(rig, player, offset);
}

void CameraOrbitView::Update(Transform& rig, Transform* player, const glm::vec3& offset) {
    package.Drag(CameraDragThisFrame());
    package.Zoom(Input::mouseScrollDelta().y);
    CameraPackageMode::Update(rig, player, offset);
}

}  // namespace ic
