#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/JointSpring.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelHit.h"

namespace ic {

class Collider;
class PhysicsWorld;
class Rigidbody;

// A wheel on a body above it (the Rigidbody on this object or an ancestor): a ray
// cast down the object's -Y finds the ground, a spring and damper hold the body
// up, and slip-based tyre grip drives, brakes and steers it. The wheel's centre
// is `center` when fully compressed and hangs up to suspensionDistance below.
class WheelCollider : public Component {
    IC_COMPONENT(WheelCollider)
public:
    float radius = 0.5f;
    float mass = 20;
    float wheelDampingRate = 0.25f;  // newton-metres per radian per second, slowing the spin
    float suspensionDistance = 0.3f;
    // Where suspension and tyre forces act, up from the bottom of the resting wheel;
    // higher means less body roll.
    float forceAppPointDistance = 0;
    glm::vec3 center{0, 0, 0};
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};

    // Set by whoever drives the wheel, read at each physics step.
    float motorTorque = 0;  // newton-metres, positive drives forward
    float brakeTorque = 0;  // newton-metres, never negative
    float steerAngle = 0;   // degrees about the wheel's up, positive turns right

    ~WheelCollider() override;
    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Revolutions per minute, positive rolling forward.
    float rpm() const;
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;
    // Where the wheel model goes: its centre at the suspension's current travel,
    // turned by the steering and by the wheel's spin about its X axis.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
    // The share of the body's mass this wheel carries.
    float sprungMass() const { return sprungMass_; }
    Rigidbody* attachedRigidbody() const;

private:
    friend class PhysicsWorld;
    friend class WheelSolver;

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    float angularVelocity_ = 0;  // radians per second
    float spin_ = 0;             // radians
    float travel_ = 0;           // centre below `center`, metres
    float sprungMass_ = 0;
    bool grounded_ = false;
    // Last step's tyre impulses, the solver's first guess for the next.
    float rollImpulse_ = 0;
    float sideImpulse_ = 0;
    float brakeImpulse_ = 0;
    WheelHit hit_;
    Ref<Collider> ground_;
};

}  // namespace ic
