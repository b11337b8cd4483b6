#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerTracker.h"

namespace ic {

class BulletWorld;
class Collider;
class Rigidbody;
class SceneObject;
class WheelCollider;

// The physics scene of the running engine. The first physics component installs
// it. Each fixed step, after the components' FixedUpdate: settings and transform
// moves are picked up, wheels push their bodies, Bullet advances exactly one step,
// bodies' transforms are updated, and trigger events are delivered. Between steps
// (and when the time scale stops the steps) interpolating bodies are shown part
// way between their last two poses.
class PhysicsWorld final : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;


    void PollInput() override;
    void FixedStep(float step) override;
    // A new scene's colliders make their shapes a slice a frame rather than all in its first step.
    bool Warm() override;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    void IgnoreLayerCollision(int a, int b, bool ignore);
    const LayerCollisionMatrix& layerCollisionMatrix() const { return layers_; }

    // Queries see every enabled collider, at its pose after the last step.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                 RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       const QueryFilter& filter);
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    const QueryFilter& filter, RaycastHit* hit);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter);

    // The physics components register while they are enabled.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    // Settles which body each collider and wheel belongs to, after registrations.
    void Flush();

    // Shape work per warm-up slice, in mesh vertices; any other collider counts as kSimpleShapeCost.
    static constexpr size_t kWarmCostPerFrame = 4000;
    static constexpr size_t kSimpleShapeCost = 50;

    BulletWorld& bullet() { return *bullet_; }
    float stepLength() const;
    uint64_t NextSerial() { return ++serial_; }

private:
    Rigidbody* NearestBody(const SceneObject& object) const;
    void Settle(Collider& collider);
    void Attach(Collider& collider, Rigidbody* body);
    void Detach(Collider& collider);
    void SyncColliders();
    void MoveColliderObjects();
    void ShowBodies(float alpha);
    float Alpha(float step) const;
    void DeliverTriggers();

    LayerCollisionMatrix layers_;
    std::unique_ptr<BulletWorld> bullet_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<WheelCollider*> wheels_;
    TriggerTracker triggers_;
    // Colliders whose body is to be settled at the next flush.
    std::vector<Collider*> pending_;
    bool wheelsDirty_ = false;
    bool rebuildPending_ = false;
    bool layersChanged_ = false;
    bool queriesHitTriggers_ = true;
    double frameTime_ = 0;
    uint64_t serial_ = 0;
};

}  // namespace ic
