/*
 * Holds a wheel's settings and reports its motion as rpm, ground contact and model pose, without
 * computing forces here. Enabling registers it with the physics world; disabling or destroying
 * removes it.
 */
#include "platform/physics/WheelCollider.h"

#include <glm/gtc/constants.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ic {

IC_REGISTER_COMPONENT(WheelCollider);

WheelCollider::~WheelCollider() {
    if (world_) world_->Remove(*this);
}

void WheelCollider::Fields(FieldVisitor& f) {
    f("radius", radius);
    f("mass", mass);
    f("wheelDampingRate", wheelDampingRate);
    f("suspensionDistance", suspensionDistance);
    f("forceAppPointDistance", forceAppPointDistance);
    f("center", center);
    f("suspensionSpring", suspensionSpring);
    f("forwardFriction", forwardFriction);
    f("sidewaysFriction", sidewaysFriction);
}

void WheelCollider::OnEnable() {
    // Starts at the spring's target: distance 0.3 and target 0.5 give 0.15 below center.
    travel_ = suspensionDistance * suspensionSpring.targetPosition;
    FindOrAddSystem<PhysicsWorld>().Add(*this);
}

void WheelCollider::OnDisable() {
    if (world_) world_->Remove(*this);
    grounded_ = false;
    angularVelocity_ = 0;
}

// 10 radians per second is about 95.5 rpm.
float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / glm::two_pi<float>(); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    // The collider comes from the ground_ reference, replacing the pointer copied with hit_.
    hit.collider = ground_.get();
    return true;
}

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const Transform& t = transform();
    position = t.TransformPoint(center) - t.up() * travel_;
    // Applied right to left: spin about the axle, then steering, then the object's rotation.
    // Otherwise the steering axis would roll with the wheel.
    rotation = t.rotation() * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0)) *
               glm::angleAxis(spin_, glm::vec3(1, 0, 0));
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    if (world_) world_->Flush();
    return body_;
}

}  // namespace ic
