/*
 * Keeps the view as yaw, pitch and distance, and rebuilds the rig's pose from them in every Update
 * with a target. Drag and Zoom change only those numbers, so their effect shows at the next
 * Update.
 */
#include "platform/vehicle/OrbitCameraMode.h"

#include <algorithm>

#include "platform/core/Maths.h"

namespace ic {

void OrbitCameraMode::Drag(const glm::vec2& pixels) {
    yaw_ = maths::Repeat(yaw_ + pixels.x * dragDegrees, 360);
    pitch_ = std::clamp(pitch_ - pixels.y * dragDegrees, minPitch, maxPitch);
}

void OrbitCameraMode::Zoom(float metres) { range.distance = range.Clamped(range.distance - metres); }

void OrbitCameraMode::Reset(Transform& rig, Transform* target, const glm::vec3& offset) {
    if (!target) return;
    // Taking the target's own yaw starts the camera behind it, because the rig sits backwards
    // along the turned z axis.
    yaw_ = target->eulerAngles().y;
    pitch_ = std::clamp(startPitch, minPitch, maxPitch);
    Update(rig, target, offset);
}

void OrbitCameraMode::Update(Transform& rig, Transform* target, const glm::vec3& offset) {
    if (!target) return;
    // Storing the limited distance lets the next zoom start from a distance actually in use.
    range.distance = range.Clamped(range.distance);
    const Transform& watched = center ? *center : *target;
    const glm::vec3 focus = watched.position() + offset;
    const glm::quat turn = maths::EulerToQuat({pitch_, yaw_, 0});
    // With yaw and pitch 0 and a distance of 10, the rig lands at the focus plus (0, 0, -10).
    rig.SetPosition(focus - turn * glm::vec3(0, 0, range.distance));
    rig.LookAt(focus);
}

}  // namespace ic
