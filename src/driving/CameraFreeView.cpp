/*
 * Hands this frame's drag and right stick to the package camera before its update runs, so the
 * placement answers them in the same frame.
 */
#include "driving/CameraFreeView.h"

#include "driving/CameraDrag.h"
#include "platform/input/Input.h"

namespace ic {

void CameraFreeView::Update(Transform& rig, Transform* player, const glm::vec3& offset) {
    package.Look(CameraDragThisFrame());
    package.Fly({Input::GetGamepadAxis(1, "right x"), 0.0f, Input::GetGamepadAxis(1, "right y")});
    CameraPackageMode::Update(rig, player, offset);
}

}  // namespace ic
