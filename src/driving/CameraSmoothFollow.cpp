/*
 * Places the rig behind a followed point, using a heading smoothed over time. Reset seeds the last
 * position, velocity and heading; each Update measures the speed from the last position, blends it
 * in, and eases the rig's yaw towards the resulting heading. The rig's own transform holds the
 * current yaw and height, so anything else that moves the rig changes where the next step starts.
 * Reset leaves the rig where it is, and it moves from there in the following updates.
 */
#include "driving/CameraSmoothFollow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "vehicle/VehicleView.h"

namespace ic {

void CameraSmoothFollow::Fields(FieldVisitor& f) {
    f("distance", distance);
    f("height", height);
    f("viewHeightRatio", viewHeightRatio);
    f("heightDamping", heightDamping);
    f("rotationDamping", rotationDamping);
    f("followVelocity", followVelocity);
    f("velocityDamping", velocityDamping);
}

void CameraSmoothFollow::SetViewConfig(const VehicleView& view) {
    centerView = view.centerView;
    distance = view.viewDistance;
    height = view.viewHeight;
}

void CameraSmoothFollow::Initialize(Transform& rig) { m_camera = FindCamera(rig); }

void CameraSmoothFollow::Enable(Transform& /*rig*/, Transform* /*player*/, const glm::vec3& /*offset*/) {
    if (!m_camera) return;
    m_camera->fieldOfView = 50.0f;
    m_camera->nearClipPlane = 0.3f;
}

void CameraSmoothFollow::Reset(Transform& /*rig*/, Transform* player, const glm::vec3& offset) {
    if (!player) return;
    m_smoothLastPos = player->position() + offset;
    // A starting velocity along the vehicle's facing, so the first blends begin from its heading
    // rather than from zero, which has no direction.
    m_smoothVelocity = player->forward() * 2.0f;
    m_smoothTargetAngle = player->eulerAngles().y;
}

void CameraSmoothFollow::Update(Transform& rig, Transform* player, const glm::vec3& offset) {
    Transform* followed = centerView ? centerView.get() : player;
    if (!followed) return;
    const float dt = Time::deltaTime();
    const glm::vec3 focus = followed->position() + offset;

    // A frame of no time (paused) says nothing about speed: dividing by it would
    // turn the heading into NaN as soon as the vehicle is moved while paused.
    if (dt > 0.0f) {
        glm::vec3 velocity = (focus - m_smoothLastPos) / dt;
        // Only travel over the ground counts: a fall or a jump neither swings the heading nor
        // passes the speed test below.
        velocity.y = 0.0f;
        if (glm::length(velocity) > 1.0f) {
            // With a damping of 5 and a frame of 0.02 s, a tenth of the difference is taken over;
            // the clamp stops a long frame from overshooting.
            const float k = maths::Clamp01(velocityDamping * dt);
            m_smoothVelocity += (velocity - m_smoothVelocity) * k;
            // With x first and z second, 0 degrees is along +z and 90 along +x, which matches a
            // yaw about the up axis.
            m_smoothTargetAngle = glm::degrees(std::atan2(m_smoothVelocity.x, m_smoothVelocity.z));
        }
    }
    m_smoothLastPos = focus;
    if (!followVelocity) m_smoothTargetAngle = followed->eulerAngles().y;

    const float wantedHeight = followed->position().y + offset.y + height;
    const float currentYaw = rig.eulerAngles().y;
    const float currentHeight = rig.position().y;

    // The shorter way round: from a yaw of 10 to a target of 350 the difference of 340 becomes
    // -20, and from 170 to -170 the difference of -340 becomes 20.
    float turn = m_smoothTargetAngle - currentYaw;
    turn = std::clamp(turn - 360.0f * std::floor(turn / 360.0f), 0.0f, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    const float yaw = currentYaw + turn * maths::Clamp01(rotationDamping * dt);
    // Not scaled by the frame time: with the default damping of 2 the height is matched at once.
    const float newHeight = currentHeight + (wantedHeight - currentHeight) * maths::Clamp01(heightDamping);

    glm::vec3 position = focus - maths::EulerToQuat({0.0f, yaw, 0.0f}) * glm::vec3(0.0f, 0.0f, distance);
    // The step back along the yaw is level, so the height is put in separately from its own
    // damping.
    position.y = newHeight;
    rig.SetPosition(position);
    rig.LookAt(focus + glm::vec3(0.0f, 1.0f, 0.0f) * (height * viewHeightRatio));
}

}  // namespace ic
