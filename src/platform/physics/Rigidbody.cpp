/*
 * Keeps a game object and a Bullet rigid body in agreement, using the body held in state_; without
 * that state, reads fall back to the transform or neutral values. ApplySettings pushes changed
 * public fields into Bullet and may mark the shape dirty, so a Rebuild has to follow before a new
 * mass or centre takes effect. Around each step, BeforeStep carries transform edits in, AfterStep
 * records the resulting pose, and Show writes a pose back to the transform. Bullet places the
 * centre of mass while the game places the object's origin; SimulatedPose and PlaceBody convert
 * between the two.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/bullet/BodyState.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/bullet/ColliderState.h"
#include "platform/physics/bullet/MassProperties.h"

namespace ic {

IC_REGISTER_COMPONENT(Rigidbody);

namespace {

// Below these speeds for two seconds a body falls asleep (a tenth of a metre or
// radian per second, about where a resting body's jitter lies).
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// Floor for the mass given to Bullet, which treats zero mass as immovable; a mass of 0 or less
// becomes 0.0001.
constexpr float kLightest = 1e-4f;

// Bullet damps by (1 - d)^dt each step; our drag divides by 1 + dt * drag.
float BulletDamping(float drag, float step) {
    // A zero step would divide by zero below, and negative drag would speed the body up.
    if (drag <= 0 || step <= 0) return 0;
    // Solves (1 - d)^step = 1 / (1 + step * drag) for d. With drag 5 and step 0.02 one step
    // divides by 1.1, so d = 1 - 1.1^-50, about 0.991.
    return std::clamp(1.0f - std::pow(1.0f + step * drag, -1.0f / step), 0.0f, 1.0f);
}

// Bullet multiplies motion by these factors, so a frozen axis gets 0. With only kFreezePositionY
// set, the position bits give (1, 0, 1).
btVector3 FreeAxes(int constraints, int x, int y, int z) {
    return btVector3((constraints & x) ? 0.0f : 1.0f, (constraints & y) ? 0.0f : 1.0f,
                     (constraints & z) ? 0.0f : 1.0f);
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Covers destruction while still registered, when the world would be left holding a dead body.
    if (world_) world_->Remove(*this);
}

void Rigidbody::Fields(FieldVisitor& f) {
    f("mass", mass);
    f("drag", drag);
    f("angularDrag", angularDrag);
    f("useGravity", useGravity);
    f("isKinematic", isKinematic);
    f("interpolation", interpolation);
    f("constraints", constraints);
    f("automaticCenterOfMass", automaticCenterOfMass);
    f("centerOfMass", centerOfMass);
}

void Rigidbody::OnEnable() { FindOrAddSystem<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

// Gate for the velocity, force and sleep calls: on a kinematic body, or one without Bullet state,
// they do nothing.
bool Rigidbody::Simulated() const { return state_ && !isKinematic; }

glm::vec3 Rigidbody::velocity() const { return state_ ? bt::ToGlm(state_->body->getLinearVelocity()) : glm::vec3(0); }

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (!Simulated()) return;
    state_->body->setLinearVelocity(bt::ToBt(v));
    // Bullet does not move a sleeping body, so a new velocity needs a wake-up to show.
    state_->body->activate();
}

glm::vec3 Rigidbody::angularVelocity() const {
    return state_ ? bt::ToGlm(state_->body->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (!Simulated()) return;
    state_->body->setAngularVelocity(bt::ToBt(w));
    state_->body->activate();
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    if (!state_) return glm::vec3(0);
    const btRigidBody& b = *state_->body;
    // Bullet wants the offset from the centre of mass in world axes and returns v + w x r.
    // Spinning at 2 rad/s about Y, a point 3 m along +X adds (0, 0, -6).
    return bt::ToGlm(b.getVelocityInLocalPoint(bt::ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

// Needs state_. Steps back from the centre of mass to the object's origin: a centre at local (0,
// -0.5, 0) and world height 1, unrotated, puts the origin at 1.5.
Pose Rigidbody::SimulatedPose() const {
    const Pose center = bt::ToPose(state_->body->getWorldTransform());
    return {center.position - center.rotation * state_->centerOfMass, center.rotation};
}

glm::vec3 Rigidbody::position() const { return state_ ? SimulatedPose().position : transform().position(); }

glm::quat Rigidbody::rotation() const { return state_ ? SimulatedPose().rotation : transform().rotation(); }

void Rigidbody::PlaceBody(const Pose& objectPose, bool teleport) {
    btRigidBody& b = *state_->body;
    // The reverse of SimulatedPose: Bullet receives the world position of the centre of mass.
    const btTransform t = bt::ToBt(Pose{objectPose.TransformPoint(state_->centerOfMass), objectPose.rotation});
    b.setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation transform
    // and its world transform. Moving both makes a jump without speed; moving only the world
    // transform makes a sweep that pushes things.
    if (teleport) {
        b.setInterpolationWorldTransform(t);
        if (!isKinematic) b.activate();
    }
}

void Rigidbody::SetPosition(const glm::vec3& p) {
    if (!state_) {
        transform().SetPosition(p);
        return;
    }
    // The rotation comes from the simulation, since the transform may be showing a blended one.
    const Pose pose{p, SimulatedPose().rotation};
    PlaceBody(pose, true);
    // Both ends of the blend move, otherwise Show would slide the object across the jump.
    state_->previous = state_->current = pose;
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    // Read back rather than copied from pose: going through a parent can round the values, and
    // BeforeStep compares exactly, so a tiny difference would pass for a move by the game.
    state_->shown = {transform().position(), transform().rotation()};
}

void Rigidbody::SetRotation(const glm::quat& q) {
    if (!state_) {
        transform().SetRotation(q);
        return;
    }
    const Pose pose{SimulatedPose().position, glm::normalize(q)};
    PlaceBody(pose, true);
    state_->previous = state_->current = pose;
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    state_->shown = {transform().position(), transform().rotation()};
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    if (!state_ || !isKinematic) {
        SetPosition(p);
        return;
    }
    // Starting from a pending target lets MovePosition and MoveRotation in the same step combine,
    // each replacing only its own half.
    Pose target = state_->moveTarget.value_or(SimulatedPose());
    target.position = p;
    state_->moveTarget = target;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    if (!state_ || !isKinematic) {
        SetRotation(q);
        return;
    }
    Pose target = state_->moveTarget.value_or(SimulatedPose());
    target.rotation = glm::normalize(q);
    state_->moveTarget = target;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!Simulated()) return;
    btRigidBody& b = *state_->body;
    b.activate();
    const btVector3 f = bt::ToBt(force);
    switch (mode) {
        case ForceMode::Force: b.applyCentralForce(f); break;
        // Dividing by the inverse mass multiplies by the mass, which Bullet divides out again: 3
        // m/s² on 2 kg becomes 6 N.
        case ForceMode::Acceleration: b.applyCentralForce(f / b.getInvMass()); break;
        case ForceMode::Impulse: b.applyCentralImpulse(f); break;
        // Writing the velocity directly bypasses the linear factor that Bullet's force and impulse
        // calls apply, so frozen axes are masked here.
        case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
    }
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!Simulated()) return;
    btRigidBody& b = *state_->body;
    b.activate();
    const btVector3 t = bt::ToBt(torque);
    switch (mode) {
        case ForceMode::Force: b.applyTorque(t); break;
        case ForceMode::Acceleration: {
            // Torque is inertia times angular acceleration. The moments are held along the
            // object's axes, so they are turned into world axes first. Unrotated, a moment of 4
            // about Y and a request for 3 rad/s² give a torque of 12.
            const glm::mat3 turn = glm::mat3_cast(SimulatedPose().rotation);
            const glm::mat3 inertia = turn * glm::mat3(state_->inertia.x, 0, 0, 0, state_->inertia.y, 0, 0, 0,
                                                       state_->inertia.z) *
                                      glm::transpose(turn);
            b.applyTorque(bt::ToBt(inertia * torque));
            break;
        }
        case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange:
            b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
            break;
    }
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    if (!Simulated()) return;
    btRigidBody& b = *state_->body;
    b.activate();
    // Measured from the centre of mass, not the origin, so a push straight through the centre
    // causes no turning.
    const btVector3 rel = bt::ToBt(worldPoint) - b.getCenterOfMassPosition();
    const btVector3 f = bt::ToBt(force);
    // The two mass-independent modes are scaled by this: a 1 m/s change on 1000 kg is an impulse
    // of 1000.
    const float bodyMass = 1.0f / b.getInvMass();
    switch (mode) {
        case ForceMode::Force: b.applyForce(f, rel); break;
        case ForceMode::Acceleration: b.applyForce(f * bodyMass, rel); break;
        case ForceMode::Impulse: b.applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: b.applyImpulse(f * bodyMass, rel); break;
    }
}

void Rigidbody::SetCenterOfMass(const glm::vec3& local) {
    automaticCenterOfMass = false;
    centerOfMass = local;
}

void Rigidbody::ResetCenterOfMass() { automaticCenterOfMass = true; }

glm::vec3 Rigidbody::LocalCenterOfMass() const {
    // A centre set by hand is returned from the field at once, even before Rebuild has given it to
    // Bullet.
    if (!automaticCenterOfMass) return centerOfMass;
    if (world_) world_->Flush();
    return state_ ? state_->centerOfMass : glm::vec3(0);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (!state_) return transform().TransformPoint(LocalCenterOfMass());
    return SimulatedPose().TransformPoint(LocalCenterOfMass());
}

glm::vec3 Rigidbody::inertiaTensor() const {
    if (world_) world_->Flush();
    return state_ ? state_->inertia : glm::vec3(1);
}

bool Rigidbody::IsSleeping() const { return state_ && state_->body->getActivationState() == ISLAND_SLEEPING; }

void Rigidbody::WakeUp() {
    if (Simulated()) state_->body->activate(true);
}

void Rigidbody::Sleep() {
    if (!Simulated()) return;
    // Clearing the velocities keeps the body from resuming its old motion when it is next woken.
    state_->body->setLinearVelocity(btVector3(0, 0, 0));
    state_->body->setAngularVelocity(btVector3(0, 0, 0));
    state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::Create(PhysicsWorld& world) {
    state_ = std::make_unique<BodyState>();
    BodyState& s = *state_;
    s.compound = std::make_unique<btCompoundShape>(false);
    // The unit inertia and empty compound are only a start; Rebuild supplies the real mass
    // properties and shapes.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(mass, kLightest), nullptr, s.compound.get(),
                                                  btVector3(1, 1, 1));
    s.body = std::make_unique<btRigidBody>(info);
    s.handle.body = this;
    // The handle points at the vector itself, so later changes to the list are seen through it.
    s.handle.children = &s.children;
    s.handle.serial = world.NextSerial();
    s.handle.layer = sceneObject().layer();
    s.handle.dynamic = !isKinematic;
    s.handle.moving = true;
    s.body->setUserPointer(&s.handle);
    s.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    const Pose pose{transform().position(), transform().rotation()};
    s.previous = s.current = s.shown = pose;
    PlaceBody(pose, true);
    // Must come before ApplySettings, which on its first run removes the body and adds it again
    // with the right flags.
    world.bullet().AddBody(*s.body);
    ApplySettings(world.bullet(), world.stepLength());
}

void Rigidbody::AddChild(Collider& collider) {
    // solids holds each collider given to the body; children holds just those now in the compound,
    // in the compound's order.
    state_->solids.push_back(&collider);
    state_->shapeDirty = true;
}

void Rigidbody::RemoveChild(Collider& collider) {
    BodyState& s = *state_;
    s.solids.erase(std::remove(s.solids.begin(), s.solids.end(), &collider), s.solids.end());
    // Out of the compound at once: the collider's shape is about to go.
    auto it = std::find(s.children.begin(), s.children.end(), &collider);
    // A collider that Rebuild skipped, or has not reached yet, is in solids but not here.
    if (it != s.children.end()) {
        // Removing B from A, B, C, D leaves A, D, C in both lists, so an index still names the
        // same part.
        const auto index = static_cast<size_t>(it - s.children.begin());
        s.compound->removeChildShapeByIndex(static_cast<int>(index));
        // Bullet fills the gap with its last child; so do we.
        s.children[index] = s.children.back();
        s.children.pop_back();
    }
    s.shapeDirty = true;
}

void Rigidbody::Rebuild(BulletWorld& bullet) {
    BodyState& s = *state_;
    // The centre of mass may change below, and Bullet's transform would then mean another origin.
    // Moving the centre from 0 to (0, -0.5, 0) would lift an unrotated object by half a metre if
    // this pose were not restored at the end.
    const Pose keep = SimulatedPose();
    while (s.compound->getNumChildShapes() > 0) s.compound->removeChildShapeByIndex(s.compound->getNumChildShapes() - 1);
    s.children.clear();

    const Pose frame{transform().position(), transform().rotation()};
    const Pose toLocal = frame.Inverse();
    std::vector<MassPart> parts;
    for (Collider* c : s.solids) {
        ColliderState& cs = *c->state_;
        // Skipped colliders stay in solids and are tried again at the next rebuild.
        if (!cs.shape || !cs.shape->shape) continue;
        // Bullet's concave triangle meshes cannot serve as moving dynamic shapes; a kinematic body
        // may keep them.
        if (cs.shape->concave && !isKinematic) {
            Log::Warning("MeshCollider on \"" + c->name() + "\" must be convex to move with a simulated body");
            continue;
        }
        cs.localPose = toLocal * c->WorldPose();
        // Pushed together with children, so parts[i] describes children[i] in the loop below.
        parts.push_back({cs.shape->shape.get(), cs.shape->volume, cs.localPose});
        s.children.push_back(c);
    }
    std::optional<glm::vec3> given;
    if (!automaticCenterOfMass) given = centerOfMass;
    const MassProperties props = ComputeMassProperties(parts, std::max(mass, kLightest), given);
    s.centerOfMass = props.centerOfMass;
    s.inertia = props.inertia;
    for (size_t i = 0; i < s.children.size(); ++i) {
        const Pose& p = parts[i].pose;
        // The compound's origin is the centre of mass: a part at height 1 with the centre at 0.4
        // is added at 0.6.
        s.compound->addChildShape(bt::ToBt(Pose{p.position - s.centerOfMass, p.rotation}),
                                  s.children[i]->state_->shape->shape.get());
    }

    btRigidBody& b = *s.body;
    if (isKinematic) {
        // Zero mass gives zero inverse mass, so contacts cannot push a kinematic body.
        b.setMassProps(0, btVector3(0, 0, 0));
    } else {
        b.setMassProps(std::max(mass, kLightest), bt::ToBt(s.inertia));
    }
    b.updateInertiaTensor();
    if (!s.children.empty()) {
        const PhysicMaterial& m = s.children.front()->material;
        // Bullet by default multiplies the two sides' values. With roots on both sides the product
        // is a geometric mean: 0.9 and 0.4 give 0.6. The first child speaks for the whole body.
        b.setFriction(std::sqrt(std::max(m.friction, 0.0f)));
        b.setRestitution(std::sqrt(std::clamp(m.bounciness, 0.0f, 1.0f)));
    }
    for (Collider* c : s.children) c->state_->material = c->material;
    PlaceBody(keep, true);
    bullet.UpdateBounds(b);
    s.shapeDirty = false;
}

void Rigidbody::ApplySettings(BulletWorld& bullet, float step) {
    BodyState& s = *state_;
    // The step length belongs to the snapshot because the damping worked out below depends on it.
    const BodySettings want{mass,          drag, angularDrag, useGravity, isKinematic, constraints, automaticCenterOfMass,
                            centerOfMass, step};
    if (s.applied && *s.applied == want) return;
    btRigidBody& b = *s.body;
    // The body is out of the world while its flags change, so it is added back as its new kind.
    if (!s.applied || s.applied->isKinematic != isKinematic) {
        bullet.RemoveBody(b);
        if (isKinematic) {
            b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
            // A kinematic body must not doze off, or it would stop following its moves.
            b.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            // Bullet's plain setter refuses to leave DISABLE_DEACTIVATION, hence the forced one.
            b.forceActivationState(ACTIVE_TAG);
        }
        s.handle.dynamic = !isKinematic;
        bullet.AddBody(b);
    }
    // These settings feed Rebuild's mass properties, and isKinematic also decides whether concave
    // shapes are allowed. Drag, gravity and constraints need no rebuild.
    if (!s.applied || s.applied->mass != mass || s.applied->isKinematic != isKinematic ||
        s.applied->automaticCenterOfMass != automaticCenterOfMass || s.applied->centerOfMass != centerOfMass) {
        s.shapeDirty = true;
    }
    b.setDamping(BulletDamping(drag, step), BulletDamping(angularDrag, step));
    if (useGravity) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(bt::ToBt(bullet.gravity()));
    } else {
        // The flag stops Bullet from restoring world gravity when the body is added; the zero
        // clears what it already holds.
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    b.setLinearFactor(FreeAxes(constraints, kFreezePositionX, kFreezePositionY, kFreezePositionZ));
    b.setAngularFactor(FreeAxes(constraints, kFreezeRotationX, kFreezeRotationY, kFreezeRotationZ));
    s.applied = want;
}

void Rigidbody::BeforeStep(BulletWorld& bullet) {
    BodyState& s = *state_;
    const int layer = sceneObject().layer();
    if (layer != s.handle.layer) {
        s.handle.layer = layer;
        bullet.Refresh(*s.body);
    }
    const Pose now{transform().position(), transform().rotation()};
    // shown is what the transform last held for physics, so a difference means something else has
    // moved it.
    const bool moved = now != s.shown;
    // A pending target wins over a transform edit made in the same interval.
    if (isKinematic && s.moveTarget) {
        PlaceBody(*s.moveTarget, false);
        s.moveTarget.reset();
    } else if (moved) {
        // The game moved the transform: a kinematic body sweeps there, pushing
        // what is in the way; a simulated one is teleported and keeps its velocity.
        PlaceBody(now, !isKinematic);
        s.previous = s.current = now;
    }
    // Takes an edit once. With two steps before the next Show, the second would otherwise put the
    // body back where the first began.
    if (moved) s.shown = now;
}

void Rigidbody::AfterStep() {
    state_->previous = state_->current;
    state_->current = SimulatedPose();
}

void Rigidbody::Show(float alpha) {
    BodyState& s = *state_;
    // Between heights 1.0 and 1.2, an alpha of 0.25 shows 1.05.
    const Pose pose =
        interpolation == RigidbodyInterpolation::Interpolate ? Interpolate(s.previous, s.current, alpha) : s.current;
    if (pose == s.shown) return;
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    s.shown = {transform().position(), transform().rotation()};
}

}  // namespace ic
