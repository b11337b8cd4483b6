/*
 * Flies the camera from a stored yaw and pitch rather than from the rig's rotation. Reset places
 * the rig, looks at the vehicle and reads both angles back from that pose; Update then adds the
 * gathered look pixels, moves along the turned axes and applies the leash.
 */
#include "platform/vehicle/FreeCameraMode.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Maths.h"
#include "platform/core/Time.h"

namespace ic {

void FreeCameraMode::Reset(Transform& rig, Transform* target, const glm::vec3& offset) {
    if (!target) return;
    const glm::vec3 focus = target->position() + offset;
    const float d = range.Clamped(range.distance);
    rig.SetPosition(focus - target->forward() * d + glm::vec3(0, d * 0.3f, 0));
    rig.LookAt(focus);
    const glm::vec3 angles = rig.eulerAngles();
    yaw_ = angles.y;
    // An angle reported as 350 becomes -10 here; clamped as it stood, it would end at maxPitch.
    pitch_ = std::clamp(maths::DeltaAngle(0, angles.x), minPitch, maxPitch);
    look_ = {0, 0};
}

void FreeCameraMode::Update(Transform& rig, Transform* target, const glm::vec3& offset) {
    if (!target) return;
    yaw_ = maths::Repeat(yaw_ + look_.x * lookDegrees, 360);
    pitch_ = std::clamp(pitch_ - look_.y * lookDegrees, minPitch, maxPitch);
    // Look pixels are used up once, while the fly direction stays held until Fly changes it.
    look_ = {0, 0};
    const glm::quat turn = maths::EulerToQuat({pitch_, yaw_, 0});
    const glm::vec3 stick = glm::clamp(fly_, glm::vec3(-1), glm::vec3(1));
    glm::vec3 position = rig.position() + turn * stick * (flySpeed * Time::unscaledDeltaTime());
    const glm::vec3 focus = target->position() + offset;
    const glm::vec3 fromFocus = position - focus;
    // The rig is pulled back along its own direction from the focus: 60 m out with a maximum of 50
    // ends at 50. The minimum distance plays no part.
    if (glm::length(fromFocus) > range.maxDistance) position = focus + maths::Normalized(fromFocus) * range.maxDistance;
    rig.SetPositionAndRotation(position, turn);
}

}  // namespace ic
