#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RigidbodyTypes.h"

namespace ic {

class BulletWorld;
class Collider;
class PhysicsWorld;
struct BodyState;

// A simulated body. Its shape is every collider on its object and on children
// without a body of their own. The settings are read at each physics step;
// velocities and forces act at once.
class Rigidbody : public Component {
    IC_COMPONENT(Rigidbody)
public:
    float mass = 1;
    float drag = 0;  // each step the velocity is divided by 1 + step * drag
    float angularDrag = 0.05f;
    bool useGravity = true;
    // Not moved by the solver; follows its transform (or MovePosition) and pushes others.
    bool isKinematic = false;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    int constraints = kFreezeNone;
    // With automaticCenterOfMass off, centerOfMass (in the object's space) is used.
    bool automaticCenterOfMass = true;
    glm::vec3 centerOfMass{0, 0, 0};

    Rigidbody();
    ~Rigidbody() override;
    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // World space, metres per second and radians per second.
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& w);
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;

    // The simulated pose of the object; its transform may show an interpolated one.
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Teleports the body (and its transform) now.
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    // A kinematic body moves there during the next step, pushing what is in the
    // way; a simulated one is teleported.
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& q);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);

    void SetCenterOfMass(const glm::vec3& local);
    void ResetCenterOfMass();
    // The centre of mass in use, in the object's space and in the world.
    glm::vec3 LocalCenterOfMass() const;
    glm::vec3 worldCenterOfMass() const;
    // Principal moments about the centre of mass, along the object's axes.
    glm::vec3 inertiaTensor() const;

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

private:
    friend class PhysicsWorld;
    friend class WheelSolver;

    // The world's side of the body; see PhysicsWorld for when each runs.
    void Create(PhysicsWorld& world);
    void AddChild(Collider& collider);
    void RemoveChild(Collider& collider);
    void Rebuild(BulletWorld& bullet);
    void ApplySettings(BulletWorld& bullet, float step);
    void BeforeStep(BulletWorld& bullet);
    void AfterStep();
    void Show(float alpha);
    Pose SimulatedPose() const;
    void PlaceBody(const Pose& objectPose, bool teleport);
    bool Simulated() const;

    std::unique_ptr<BodyState> state_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace ic
