#pragma once

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Pose.h"

namespace ic {

class PhysicsWorld;
class Rigidbody;
struct ColliderState;
struct ShapeHolder;

// A shape on a scene object. With a Rigidbody on the object or an ancestor it
// becomes part of that body; without one it stays where its transform puts it,
// and moving the transform moves it (a kinematic mover without a body). Changes
// to the fields take effect at the next physics step.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0, 0, 0};  // in the object's own space
    PhysicMaterial material;

    Collider();
    ~Collider() override;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The body this collider moves with, if any.
    Rigidbody* attachedRigidbody() const;

protected:
    // The shape at this world scale, centred on the collider's own origin.
    virtual std::unique_ptr<ShapeHolder> CreateShape(const glm::vec3& scale) const = 0;
    // Any change to these numbers builds the shape again.
    virtual glm::vec4 ShapeDimensions() const = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    // Where the shape's centre is now, by the transforms.
    Pose WorldPose() const;

    std::unique_ptr<ColliderState> state_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace ic
