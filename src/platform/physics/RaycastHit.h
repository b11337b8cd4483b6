#pragma once

#include <glm/vec3.hpp>

namespace ic {

class Collider;
class Rigidbody;
class Transform;

// What a cast touched. The pointers stay valid until the frame's destroys run.
struct RaycastHit {
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body the collider moves with, if any
    // The body's transform when the collider moves with one, else the collider's own.
    Transform* transform = nullptr;
};

}  // namespace ic
