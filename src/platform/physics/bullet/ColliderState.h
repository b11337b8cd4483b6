#pragma once

#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Pose.h"
#include "platform/physics/bullet/CollisionShapes.h"
#include "platform/physics/bullet/PhysicsHandle.h"

namespace ic {

class Rigidbody;

// What a collider's shape was built from; any change builds it again.
struct ShapeKey {
    glm::vec4 dimensions{0, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};
    glm::vec3 center{0, 0, 0};
    bool trigger = false;

    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

// A collider's side in Bullet. A solid collider on a body is a child shape of the
// body's compound; triggers and colliders without a body have an object of their own.
struct ColliderState {
    std::unique_ptr<ShapeHolder> shape;
    std::unique_ptr<btCollisionObject> object;
    PhysicsHandle handle;
    uint64_t serial = 0;  // registration order, kept while the collider stays enabled
    Rigidbody* body = nullptr;
    bool attached = false;
    ShapeKey built;
    PhysicMaterial material;
    Pose localPose;  // in the body's frame, for a collider that follows a body
    Pose worldPose;  // last pose given to the object
};

}  // namespace ic
