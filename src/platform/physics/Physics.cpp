/*
 * Offers the physics queries and settings as plain calls and forwards them to the engine's
 * PhysicsWorld. Queries and getters only look for the world and fall back to an empty result or a
 * default when there is none, so asking never creates one. Setters add the world if needed, so
 * that the setting has somewhere to live.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace ic {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      const QueryFilter& filter) {
    PhysicsWorld* world = FindSystem<PhysicsWorld>();
    // The null hit pointer asks only whether something is struck.
    return world && world->Raycast(origin, direction, maxDistance, filter, nullptr);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      const QueryFilter& filter) {
    PhysicsWorld* world = FindSystem<PhysicsWorld>();
    // Without a world this returns false and leaves hit as the caller passed it.
    return world && world->Raycast(origin, direction, maxDistance, filter, &hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            const QueryFilter& filter) {
    PhysicsWorld* world = FindSystem<PhysicsWorld>();
    if (!world) return {};
    return world->RaycastAll(origin, direction, maxDistance, filter);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, const QueryFilter& filter) {
    PhysicsWorld* world = FindSystem<PhysicsWorld>();
    return world && world->SphereCast(origin, radius, direction, maxDistance, filter, &hit);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter) {
    PhysicsWorld* world = FindSystem<PhysicsWorld>();
    if (!world) return {};
    return world->OverlapSphere(center, radius, filter);
}

bool Physics::CheckSphere(const glm::vec3& center, float radius, const QueryFilter& filter) {
    // Gathers the full overlap list just to see whether it is empty, so it costs as much as
    // OverlapSphere.
    return !OverlapSphere(center, radius, filter).empty();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    FindOrAddSystem<PhysicsWorld>().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* world = FindSystem<PhysicsWorld>();
    // The matrix stores which layers collide, hence the negation. Without a world no pair is
    // ignored and the answer is false.
    return world && !world->layerCollisionMatrix().Collides(layer1, layer2);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* world = FindSystem<PhysicsWorld>();
    // Triggers count as hit until a world says otherwise.
    return !world || world->queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) { FindOrAddSystem<PhysicsWorld>().SetQueriesHitTriggers(hit); }

glm::vec3 Physics::gravity() {
    PhysicsWorld* world = FindSystem<PhysicsWorld>();
    // Before a world exists, callers get 9.81 downwards along y.
    return world ? world->gravity() : glm::vec3(0, -9.81f, 0);
}

void Physics::SetGravity(const glm::vec3& gravity) { FindOrAddSystem<PhysicsWorld>().SetGravity(gravity); }

}  // namespace ic
