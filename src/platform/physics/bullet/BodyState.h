#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/vec3.hpp>

#include "platform/physics/Pose.h"
#include "platform/physics/bullet/PhysicsHandle.h"

namespace ic {

class Collider;
class WheelCollider;

// The settings a body was last given, to notice when the scene changed them.
struct BodySettings {
    float mass = 0;
    float drag = 0;
    float angularDrag = 0;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = 0;
    bool automaticCenterOfMass = true;
    glm::vec3 centerOfMass{0, 0, 0};
    float step = 0;

    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

// A body's side in Bullet. The Bullet body sits at the centre of mass, turned
// like the object; the object's pose is found by stepping back from it.
struct BodyState {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    PhysicsHandle handle;
    std::vector<Collider*> solids;    // solid colliders attached to the body
    std::vector<Collider*> children;  // those of them in the compound, in its order
    std::vector<WheelCollider*> wheels;
    bool shapeDirty = true;
    std::optional<BodySettings> applied;
    glm::vec3 centerOfMass{0, 0, 0};
    glm::vec3 inertia{1, 1, 1};
    // Object poses after the last two steps, for interpolation.
    Pose previous;
    Pose current;
    // What the transform was last given, to tell our writes from the game's moves.
    Pose shown;
    std::optional<Pose> moveTarget;
};

}  // namespace ic
