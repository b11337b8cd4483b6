#pragma once

#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace ic {

class Collider;
class Rigidbody;

// What every Bullet object of ours carries as its user pointer: who it belongs to
// and the facts the pair filter and the queries decide by.
struct PhysicsHandle {
    Rigidbody* body = nullptr;        // the body this object is, or follows
    Collider* collider = nullptr;     // the single collider of this object; none for a body's shape
    const std::vector<Collider*>* children = nullptr;  // a body's solid colliders, by child index
    uint64_t serial = 0;              // registration order; trigger events are sorted by it
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;             // integrated by the solver
    bool moving = false;              // dynamic, kinematic, or a collider its transform has moved

    // The collider a hit on this object's child shape `index` belongs to.
    Collider* ColliderAt(int index) const {
        if (collider) return collider;
        if (!children || children->empty()) return nullptr;
        if (index < 0 || index >= static_cast<int>(children->size())) return children->front();
        return (*children)[static_cast<size_t>(index)];
    }
};

inline PhysicsHandle* HandleOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsHandle*>(object->getUserPointer()) : nullptr;
}

}  // namespace ic
