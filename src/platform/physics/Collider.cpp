/*
 * Ties a collider to the PhysicsWorld: enabling adds it, creating the world if there is none, and
 * disabling or destroying removes it.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/ColliderState.h"

namespace ic {

Collider::Collider() : state_(std::make_unique<ColliderState>()) {}

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::Fields(FieldVisitor& f) {
    f("isTrigger", isTrigger);
    f("center", center);
    f("material", material);
}

void Collider::OnEnable() { FindOrAddSystem<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The world is flushed before state_ is read, so the order matters.
    if (world_) world_->Flush();
    return state_->attached ? state_->body : nullptr;
}

// The pose holds position and rotation only; scale reaches the shape through CreateShape.
Pose Collider::WorldPose() const { return {transform().TransformPoint(center), transform().rotation()}; }

}  // namespace ic
