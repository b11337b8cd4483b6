#pragma once

#include <memory>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <glm/vec3.hpp>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btSequentialImpulseConstraintSolver;

namespace ic {

class LayerCollisionMatrix;

// Bullet's world and the machinery it needs, with our pair filter installed:
// which objects may touch is decided by layers, triggers and motion alone.
class BulletWorld {
public:
    explicit BulletWorld(const LayerCollisionMatrix& layers);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }
    const btDiscreteDynamicsWorld& world() const { return *world_; }

    void AddObject(btCollisionObject& object);
    void RemoveObject(btCollisionObject& object);
    void AddBody(btRigidBody& body);
    void RemoveBody(btRigidBody& body);
    // Pairs of this object are found afresh: after its layer, trigger or motion facts changed.
    void Refresh(btCollisionObject& object);
    // Every object's pairs are found afresh: after the layer matrix changed.
    void RefreshAll();
    // The object was moved outside the solver.
    void UpdateBounds(btCollisionObject& object);

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Exactly one solver step of dt seconds.
    void Step(float dt);

private:
    struct PairFilter;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
};

}  // namespace ic
