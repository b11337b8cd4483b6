/*
 * Keeps the registered bodies, colliders and wheels, mirrors them into Bullet, advances it step by
 * step and reports trigger touches. Registering a collider or wheel mostly queues work, which
 * Flush settles at the start of a step and before a query. Once settled, a solid collider under a
 * body is a part of that body's compound, while triggers and colliders without a body get a Bullet
 * object of their own. Changes made directly on a component are found by comparing it with the
 * state last handed to Bullet. Trigger messages go out at the end of a step, when Bullet's
 * contacts are fresh.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/core/Engine.h"
#include "platform/core/Guarded.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSolver.h"
#include "platform/physics/bullet/BodyState.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/ColliderState.h"

namespace ic {
namespace {

// Drops every occurrence, which matters for pending_, where a collider can stand twice. An item
// that is not in the list changes nothing.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// Bullet multiplies the two surfaces' values; square roots make that their geometric mean.
void SetMaterial(btCollisionObject& object, const PhysicMaterial& m) {
    // Frictions 0.25 and 1 are stored as 0.5 and 1, and their product 0.5 is the geometric mean.
    // The lower bound keeps a negative value from becoming NaN.
    object.setFriction(std::sqrt(std::max(m.friction, 0.0f)));
    object.setRestitution(std::sqrt(std::clamp(m.bounciness, 0.0f, 1.0f)));
}

}  // namespace

// layers_ is declared ahead of bullet_ in the class, so it is already built when BulletWorld's
// constructor receives it.
PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<BulletWorld>(layers_)), frameTime_(Time::time()) {}

// Defined here because unique_ptr needs the full BulletWorld type to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

float PhysicsWorld::stepLength() const { return Time::fixedDeltaTime(); }

glm::vec3 PhysicsWorld::gravity() const { return bullet_->gravity(); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    bullet_->SetGravity(gravity);
    // Bullet passes a new gravity only to awake bodies.
    for (Rigidbody* b : bodies_) {
        if (b->useGravity) b->state_->body->setGravity(bt::ToBt(gravity));
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    layers_.Ignore(a, b, ignore);
    // The refresh waits for the next step, so a run of changes costs only one.
    layersChanged_ = true;
}

// How far this frame is past the last step, as a part of one step: with a step of 0.02, a fixed
// time of 1.00 and a frame time of 1.005 it is 0.25. A zero or NaN step gives 1. The times are
// subtracted as doubles, before precision is lost to float.
float PhysicsWorld::Alpha(float step) const {
    if (!(step > 0)) return 1;
    return std::clamp(static_cast<float>((frameTime_ - Time::fixedTime()) / static_cast<double>(step)), 0.0f, 1.0f);
}

void PhysicsWorld::PollInput() {
    // Kept in a member because the steps of this frame work out their alpha from it too.
    frameTime_ = Time::time();
    const double step = static_cast<double>(stepLength());
    // With a step still to come this frame, the bodies are shown after it.
    if (step > 0 && frameTime_ - Time::fixedTime() < step) ShowBodies(Alpha(stepLength()));
}

void PhysicsWorld::FixedStep(float step) {
    Flush();
    if (layersChanged_) {
        bullet_->RefreshAll();
        layersChanged_ = false;
    }
    for (Rigidbody* b : bodies_) b->ApplySettings(*bullet_, step);
    SyncColliders();
    Flush();
    // SyncColliders can mark a shape dirty without setting a flag that Flush looks at, so the
    // bodies are checked directly.
    for (Rigidbody* b : bodies_) {
        if (b->state_->shapeDirty) b->Rebuild(*bullet_);
    }
    for (Rigidbody* b : bodies_) b->BeforeStep(*bullet_);
    MoveColliderObjects();
    // Before Bullet advances, so that the wheels' push counts in this very step.
    for (Rigidbody* b : bodies_) WheelSolver::Step(*b, step, *this);
    bullet_->Step(step);
    for (Rigidbody* b : bodies_) b->AfterStep();
    ShowBodies(Alpha(step));
    // Comes last because handlers are game code: they may add or remove components, which would
    // change the lists the loops above run over.
    DeliverTriggers();
}

void PhysicsWorld::ShowBodies(float alpha) {
    for (Rigidbody* b : bodies_) b->Show(alpha);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit* hit) {
    // Brings in colliders registered since the last step; without it the query would miss them.
    Flush();
    return PhysicsQueries(bullet_->world(), queriesHitTriggers_).Raycast(origin, direction, maxDistance, filter, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, const QueryFilter& filter) {
    Flush();
    return PhysicsQueries(bullet_->world(), queriesHitTriggers_).RaycastAll(origin, direction, maxDistance, filter);
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                              const QueryFilter& filter, RaycastHit* hit) {
    Flush();
    return PhysicsQueries(bullet_->world(), queriesHitTriggers_)
        .SphereCast(origin, radius, direction, maxDistance, filter, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter) {
    Flush();
    return PhysicsQueries(bullet_->world(), queriesHitTriggers_).OverlapSphere(center, radius, filter);
}

void PhysicsWorld::Add(Rigidbody& body) {
    body.world_ = this;
    // Created before it is listed, since other methods reach into the Bullet body of everything in
    // bodies_.
    body.Create(*this);
    bodies_.push_back(&body);
    // Colliders below may belong to this body now instead of one further up, or none.
    for (Collider* c : body.sceneObject().GetComponentsInChildren<Collider>()) {
        // A collider that is not registered here is left out and queues itself when it is added.
        // One that is already pending may be listed twice, and settling it again changes nothing.
        if (c->world_ == this) pending_.push_back(c);
    }
    wheelsDirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    for (Collider* c : colliders_) {
        if (c->state_->body != &body) continue;
        // The parts have to leave while the body's state still exists. Queued again, they find a
        // body further up or stand alone.
        Detach(*c);
        pending_.push_back(c);
    }
    // The wheels' pointers are cleared before the list that leads to them goes away with the
    // state.
    for (WheelCollider* w : body.state_->wheels) w->body_ = nullptr;
    bullet_->RemoveBody(*body.state_->body);
    body.state_.reset();
    body.world_ = nullptr;
    Erase(bodies_, &body);
    wheelsDirty_ = true;
}

void PhysicsWorld::Add(Collider& collider) {
    collider.world_ = this;
    // A fresh number for each registration lets DeliverTriggers tell this one from an earlier one
    // of the same collider.
    collider.state_->serial = NextSerial();
    colliders_.push_back(&collider);
    pending_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Read first, because Detach clears it.
    Rigidbody* body = collider.state_->body;
    Detach(collider);
    collider.state_->shape.reset();
    collider.world_ = nullptr;
    Erase(colliders_, &collider);
    // A removed collider left in this list would be settled again at the next flush.
    Erase(pending_, &collider);
    // The body it leaves is rebuilt (mass, centre) at the next flush.
    if (body) rebuildPending_ = true;
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    wheel.world_ = this;
    wheels_.push_back(&wheel);
    wheelsDirty_ = true;
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    // Taken out of its body's list at once, so the wheel lists need no full rebuild.
    if (wheel.body_) Erase(wheel.body_->state_->wheels, &wheel);
    wheel.body_ = nullptr;
    wheel.world_ = nullptr;
    Erase(wheels_, &wheel);
}

// Walks from the object itself up through its parents. A body that is not registered in this world
// is passed over, so a collider below it goes to the next one up, or to none.
Rigidbody* PhysicsWorld::NearestBody(const SceneObject& object) const {
    for (const SceneObject* o = &object; o; o = o->parentObject()) {
        Rigidbody* body = o->GetComponent<Rigidbody>();
        if (body && body->world_ == this) return body;
    }
    return nullptr;
}

// Does nothing for a collider that is already where it belongs, which makes repeated entries in
// the queue harmless.
void PhysicsWorld::Settle(Collider& collider) {
    Rigidbody* want = NearestBody(collider.sceneObject());
    if (collider.state_->attached && collider.state_->body == want) return;
    Detach(collider);
    Attach(collider, want);
}

bool PhysicsWorld::Warm() {
    size_t cost = 0;
    size_t settled = 0;
    // The cost is checked before each collider, not after, so every slice settles at least one and
    // a huge mesh cannot block the queue. Two meshes of 3000 vertices both fit in one slice of
    // 4000; simple shapes stop at 80.
    while (settled < pending_.size() && cost < kWarmCostPerFrame) {
        Collider& c = *pending_[settled++];
        const auto* mesh = dynamic_cast<const MeshCollider*>(&c);
        cost += mesh ? mesh->shapeVertices().size() : kSimpleShapeCost;
        Settle(c);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(settled));
    if (!pending_.empty()) return false;
    Flush();
    return true;
}

void PhysicsWorld::Flush() {
    // Every query comes through here, so the usual case with nothing queued has to be cheap.
    if (pending_.empty() && !wheelsDirty_ && !rebuildPending_) return;
    std::vector<Collider*> pending;
    // The loop runs over a local list, so whatever is queued meanwhile waits for the next flush
    // and does not disturb it.
    pending.swap(pending_);
    for (Collider* c : pending) Settle(*c);
    if (wheelsDirty_) {
        // Built anew from all wheels, since a body that comes or goes can change the owner of any
        // wheel below it.
        for (Rigidbody* b : bodies_) b->state_->wheels.clear();
        for (WheelCollider* w : wheels_) {
            w->body_ = NearestBody(w->sceneObject());
            if (w->body_) w->body_->state_->wheels.push_back(w);
        }
        wheelsDirty_ = false;
    }
    // Only after all colliders are settled, so a body that gained ten of them is rebuilt once.
    for (Rigidbody* b : bodies_) {
        if (b->state_->shapeDirty) b->Rebuild(*bullet_);
    }
    rebuildPending_ = false;
}

namespace {

// Gathers the values a built shape is compared by; when any of them differs from the stored key,
// the shape is out of date.
ShapeKey KeyOf(const Collider& c, const glm::vec4& dimensions) {
    return {dimensions, c.transform().lossyScale(), c.center, c.isTrigger};
}

}  // namespace

void PhysicsWorld::Attach(Collider& c, Rigidbody* body) {
    ColliderState& s = *c.state_;
    const ShapeKey key = KeyOf(c, c.ShapeDimensions());
    // An unchanged shape is kept, so a move from one body to another does not build a large mesh
    // again.
    if (!s.shape || s.built != key) {
        s.shape = c.CreateShape(key.scale);
        s.built = key;
    }
    s.body = body;
    s.attached = true;
    s.material = c.material;
    // Without a Bullet shape the collider counts as attached but has no object. SyncColliders
    // tries again once its key changes.
    if (!s.shape->shape) return;
    if (body && !c.isTrigger) {
        body->AddChild(c);
        return;
    }

    s.handle = PhysicsHandle{};
    s.handle.body = body;
    s.handle.collider = &c;
    s.handle.serial = s.serial;
    s.handle.layer = c.sceneObject().layer();
    s.handle.trigger = c.isTrigger;
    s.handle.moving = body != nullptr;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(s.shape->shape.get());
    // Bullet keeps a bare pointer to the handle inside the collider's state, so the object has to
    // be gone before that state is.
    object->setUserPointer(&s.handle);
    // Overlaps with a trigger are still detected, but nothing is pushed.
    int flags = c.isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    Pose pose;
    if (body) {
        // Follows the body without being part of its mass or shape.
        const Pose frame{body->transform().position(), body->transform().rotation()};
        // The offset is taken from the body's transform, which may be shown part way between
        // steps, and then applied to the simulated pose. Without rotation, a body shown at x = 5
        // with a trigger at 6 gives an offset of 1; simulated at 5.2, it puts the trigger at 6.2.
        s.localPose = frame.Inverse() * c.WorldPose();
        pose = body->SimulatedPose() * s.localPose;
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        pose = c.WorldPose();
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // Bullet skips pairs in which neither side is active, so static colliders cost nothing
        // against each other.
        object->forceActivationState(ISLAND_SLEEPING);
    }
    object->setCollisionFlags(flags);
    object->setWorldTransform(bt::ToBt(pose));
    object->setInterpolationWorldTransform(bt::ToBt(pose));
    SetMaterial(*object, c.material);
    s.worldPose = pose;
    s.object = std::move(object);
    bullet_->AddObject(*s.object);
}

// Undoes Attach but keeps the shape and its key for the next one. A second call does nothing.
void PhysicsWorld::Detach(Collider& c) {
    ColliderState& s = *c.state_;
    if (!s.attached) return;
    if (s.object) {
        // The object has to leave Bullet's world before it is freed, or the world would hold a
        // dangling pointer.
        bullet_->RemoveObject(*s.object);
        s.object.reset();
    } else if (s.body) {
        s.body->RemoveChild(c);
    }
    s.body = nullptr;
    s.attached = false;
}

void PhysicsWorld::SyncColliders() {
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        ColliderState& s = *c.state_;
        if (!s.attached) continue;
        if (KeyOf(c, c.ShapeDimensions()) != s.built) {
            // Saved because Detach clears it; the collider goes back to the same body.
            Rigidbody* body = s.body;
            Detach(c);
            Attach(c, body);
            continue;
        }
        if (c.material != s.material) {
            if (s.object) SetMaterial(*s.object, c.material);
            // A part of a compound has no Bullet object to carry its material, so the body is
            // marked for a rebuild.
            if (!s.object && s.body) s.body->state_->shapeDirty = true;
            s.material = c.material;
        }
        if (!s.object) continue;
        const int layer = c.sceneObject().layer();
        if (layer != s.handle.layer) {
            s.handle.layer = layer;
            bullet_->Refresh(*s.object);
        }
    }
}

void PhysicsWorld::MoveColliderObjects() {
    for (Collider* c : colliders_) {
        ColliderState& s = *c->state_;
        if (!s.object) continue;
        const Pose pose = s.body ? s.body->SimulatedPose() * s.localPose : c->WorldPose();
        // Colliders that stayed where they were are left alone, which spares Bullet the bounds
        // update.
        if (pose == s.worldPose) continue;
        s.object->setWorldTransform(bt::ToBt(pose));
        s.worldPose = pose;
        bullet_->UpdateBounds(*s.object);
        if (!s.handle.moving) {
            // Moved by its transform for the first time: from now on it sweeps
            // through the world like a kinematic body and sets off triggers.
            s.handle.moving = true;
            s.object->setCollisionFlags((s.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                        btCollisionObject::CF_KINEMATIC_OBJECT);
            s.object->forceActivationState(DISABLE_DEACTIVATION);
            bullet_->Refresh(*s.object);
        }
    }
}

namespace {

TriggerSide SideOf(const PhysicsHandle& h, int childIndex) { return {h.serial, h.ColliderAt(childIndex)}; }

// Trigger messages go to the collider's object and to its body's, when that is
// another object. Disabled components hear them too, so a trigger can switch its
// behaviour back on.
void Send(TriggerPhase phase, Collider& self, Collider& other) {
    std::vector<SceneObject*> receivers{&self.sceneObject()};
    if (Rigidbody* body = self.attachedRigidbody(); body && &body->sceneObject() != receivers.front()) {
        receivers.push_back(&body->sceneObject());
    }
    for (SceneObject* object : receivers) {
        // Copied into references first, because a handler may add or destroy components while this
        // list is being walked; a destroyed one then reads as null.
        std::vector<Ref<Component>> components;
        for (const auto& c : object->components()) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            // Asked again for each component, as an earlier handler may have switched the object
            // off.
            if (!c || !object->activeInHierarchy()) continue;
            switch (phase) {
                case TriggerPhase::Enter: Guarded(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); }); break;
                case TriggerPhase::Stay: Guarded(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); }); break;
                case TriggerPhase::Exit: Guarded(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); }); break;
            }
        }
    }
}

}  // namespace

void PhysicsWorld::DeliverTriggers() {
    std::vector<TriggerTouch> touching;
    btDispatcher& dispatcher = *bullet_->world().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const PhysicsHandle* a = HandleOf(m.getBody0());
        const PhysicsHandle* b = HandleOf(m.getBody1());
        if (!a || !b || (!a->trigger && !b->trigger)) continue;
        for (int k = 0; k < m.getNumContacts(); ++k) {
            const btManifoldPoint& p = m.getContactPoint(k);
            // Bullet keeps contact points for surfaces that are close but still apart. A gap of
            // 0.01 does not count, a depth of -0.01 does.
            if (p.getDistance() >= 0) continue;
            touching.push_back({SideOf(*a, p.m_index0), SideOf(*b, p.m_index1)});
            break;
        }
    }
    // Tells whether a side still stands in the registration it was recorded with. An object of its
    // own is matched by its own serial, a part of a compound by its body's.
    const auto live = [this](const TriggerSide& side) {
        const Collider* c = side.collider.get();
        if (!c || c->world_ != this) return false;
        const ColliderState& s = *c->state_;
        if (s.object) return s.handle.serial == side.serial;
        return s.body && s.body->state_->handle.serial == side.serial;
    };
    for (const TriggerEvent& e : triggers_.Update(std::move(touching), live)) {
        Collider* a = e.a.get();
        Collider* b = e.b.get();
        // A handler of an earlier event may have destroyed either collider.
        if (!a || !b) continue;
        // Both sides are told, each with the other as the argument.
        Send(e.phase, *a, *b);
        Send(e.phase, *b, *a);
    }
}

}  // namespace ic
