/*
 * Owns a Bullet discrete dynamics world and forwards adding, moving and stepping to it. Objects
 * enter with every group and mask bit set, since the installed filter callback takes the place of
 * Bullet's own test and reads each object's PhysicsHandle instead. Bullet asks the filter when it
 * forms a pair, not on each step, so a changed handle or layer matrix reaches existing pairs only
 * through a refresh.
 */
#include "platform/physics/bullet/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/PhysicsHandle.h"

namespace ic {

// Replaces Bullet's group and mask test. Static things never pair with each
// other; solid things pair only when one of them is simulated; triggers pair
// with anything that moves; and always the layers must touch.
struct BulletWorld::PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const LayerCollisionMatrix& matrix) : layers(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const PhysicsHandle* a = HandleOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const PhysicsHandle* b = HandleOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        // The null check keeps two objects without a body from counting as parts of the same one.
        if (a->body && a->body == b->body) return false;
        if (!a->moving && !b->moving) return false;
        // Two solids that both move but are not dynamic stop here; if either were a trigger, the
        // layers would decide.
        if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
        return layers.Collides(a->layer, b->layer);
    }

    const LayerCollisionMatrix& layers;
};

// The filter keeps a reference to the layer matrix, so the matrix must outlive this world.
BulletWorld::BulletWorld(const LayerCollisionMatrix& layers)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>(layers)),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    // Objects moved outside the solver update their own bounds; the rest of the
    // static world is not revisited every step.
    world_->setForceUpdateAllAabbs(false);
    world_->setGravity(btVector3(0, -9.81f, 0));
}

// Members go in reverse order of declaration, so the world is destroyed before the filter, solver,
// broadphase and dispatcher it relies on.
BulletWorld::~BulletWorld() = default;

void BulletWorld::AddObject(btCollisionObject& object) { world_->addCollisionObject(&object, -1, -1); }

void BulletWorld::RemoveObject(btCollisionObject& object) { world_->removeCollisionObject(&object); }

void BulletWorld::AddBody(btRigidBody& body) { world_->addRigidBody(&body, -1, -1); }

void BulletWorld::RemoveBody(btRigidBody& body) { world_->removeRigidBody(&body); }

void BulletWorld::Refresh(btCollisionObject& object) {
    if (object.getBroadphaseHandle()) world_->refreshBroadphaseProxy(&object);
}

void BulletWorld::RefreshAll() {
    btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) Refresh(*objects[i]);
}

void BulletWorld::UpdateBounds(btCollisionObject& object) {
    // An object that is not in the world has no broadphase proxy whose bounds could be set.
    if (object.getBroadphaseHandle()) world_->updateSingleAabb(&object);
}

glm::vec3 BulletWorld::gravity() const { return bt::ToGlm(world_->getGravity()); }

void BulletWorld::SetGravity(const glm::vec3& gravity) { world_->setGravity(bt::ToBt(gravity)); }

// Zero substeps turns off Bullet's fixed-step clock, so the whole dt is simulated at once instead
// of being split or saved up.
void BulletWorld::Step(float dt) { world_->stepSimulation(dt, 0); }

}  // namespace ic
