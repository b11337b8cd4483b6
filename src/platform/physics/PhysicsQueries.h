#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit.h"

class btCollisionWorld;

namespace ic {

class Collider;

// Ray, sphere-sweep and overlap queries over Bullet's world, with our filters.
class PhysicsQueries {
public:
    PhysicsQueries(const btCollisionWorld& world, bool hitTriggersByDefault)
        : world_(world), hitTriggersByDefault_(hitTriggersByDefault) {}

    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit* hit) const;
    // One hit per collider, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       const QueryFilter& filter) const;
    // Colliders the sphere already overlaps where it starts are not reported.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit* hit) const;
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter) const;

    // Rays and sweeps longer than this are cut short, to keep the hit distances precise.
    static constexpr float kLongest = 10000;

private:
    const btCollisionWorld& world_;
    bool hitTriggersByDefault_;
};

}  // namespace ic
