#pragma once

#include <limits>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit.h"

namespace ic {

class Collider;

// The physics scene's queries and settings, for the game's components. Queries
// see the colliders at their poses after the last physics step; with no physics
// scene running they find nothing.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        const QueryFilter& filter = {});
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, const QueryFilter& filter = {});
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, const QueryFilter& filter = {});
    // A sphere swept along the ray; what it overlaps where it starts is not reported.
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, const QueryFilter& filter = {});
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                const QueryFilter& filter = {});
    static bool CheckSphere(const glm::vec3& center, float radius, const QueryFilter& filter = {});

    // Colliders on these two layers pass through each other (and set off no triggers).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Whether queries report triggers when their filter says UseGlobal (they do by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace ic
