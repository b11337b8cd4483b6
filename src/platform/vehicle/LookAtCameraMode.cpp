/*
 * Watches the vehicle from a point kept in point_ between frames. PlaceAhead picks the point, and
 * Update reuses it until the vehicle leaves the range. Reset picks a new one and runs Update, so
 * the rig stands there at once.
 */
#include "platform/vehicle/LookAtCameraMode.h"

#include <glm/geometric.hpp>

#include "platform/core/Maths.h"

namespace ic {

void LookAtCameraMode::PlaceAhead(const Transform& target, const glm::vec3& focus) {
    glm::vec3 ahead = target.forward();
    ahead.y = 0;
    ahead = maths::Normalized(ahead);
    // A vehicle pointing straight up or down has no level heading left, so the world's z axis
    // stands in.
    if (ahead == glm::vec3(0)) ahead = {0, 0, 1};
    const glm::vec3 side(ahead.z, 0, -ahead.x);
    const float d = range.Clamped(range.distance);
    // With distance 10, sideShare 0.5 and height 2 the point lies 10 ahead, 5 aside and 2 up,
    // about 11.4 from the focus.
    point_ = focus + ahead * d + side * (d * sideShare) + glm::vec3(0, height, 0);
}

void LookAtCameraMode::Reset(Transform& rig, Transform* target, const glm::vec3& offset) {
    if (!target) return;
    PlaceAhead(*target, target->position() + offset);
    Update(rig, target, offset);
}

void LookAtCameraMode::Update(Transform& rig, Transform* target, const glm::vec3& offset) {
    if (!target) return;
    const glm::vec3 focus = target->position() + offset;
    const float d = glm::length(point_ - focus);
    if (d > range.maxDistance) {
        PlaceAhead(*target, focus);
    } else if (d < range.minDistance) {
        glm::vec3 away = maths::Normalized(point_ - focus);
        // When the focus sits exactly on the point there is no direction to back away in, so the
        // camera goes up.
        if (away == glm::vec3(0)) away = {0, 1, 0};
        point_ = focus + away * range.minDistance;
    }
    rig.SetPosition(point_);
    rig.LookAt(focus);
}

}  // namespace ic
