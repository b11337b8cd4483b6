/*
 * Rolls a wheel mesh each frame by the distance its body covers, without reading any wheel
 * physics.
 */
#include "vehicle/WheelRotation.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace ic {

IC_REGISTER_COMPONENT(WheelRotation);

void WheelRotation::Fields(FieldVisitor& f) {
    f("vehicleRigidbody", vehicleRigidbody);
    f("wheelRadius", wheelRadius);
}

float WheelRotation::TurnDegrees(float speed, float radius, float dt) {
    // Written as a negation so that a NaN radius also returns 0.
    if (!(radius > 0)) return 0;
    // Speed 10, radius 0.5 and dt 0.02 give about 22.9 degrees.
    return speed / (glm::two_pi<float>() * radius) * 360.0f * dt;
}

void WheelRotation::Update() {
    if (!vehicleRigidbody) return;
    const glm::vec3 velocity = vehicleRigidbody->velocity();
    // The length of the velocity has no sign, so the forward axis supplies it.
    const float direction = glm::dot(velocity, vehicleRigidbody->transform().forward()) >= 0 ? 1.0f : -1.0f;
    transform().Rotate({TurnDegrees(direction * glm::length(velocity), wheelRadius, Time::deltaTime()), 0, 0});
}

}  // namespace ic
