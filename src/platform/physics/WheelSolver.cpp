#include "platform/physics/WheelSolver.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SprungMass.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/bullet/BodyState.h"
#include "platform/physics/bullet/BulletMath.h"

namespace ic {
namespace {

constexpr int kIterations = 6;
// Softness of the sideways grip, as a share of the body's own response.
constexpr float kSideGive = 0.1f;
// Contact speeds between which tyres go from holding fast (static grip) to
// following their slip curves alone.
constexpr float kHoldSpeed = 0.3f;
constexpr float kCurveSpeed = 1.5f;
// Slip ratios are taken against at least this ground speed, so a creeping
// wheel does not report huge slips.
constexpr float kSlipSpeed = 1.0f;
constexpr float kTiny = 1e-6f;

float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

float WheelInertia(const WheelCollider& w) { return std::max(0.5f * w.mass * w.radius * w.radius, kTiny); }

// A wheel in the air spins up under its motor and down under its brake and damping.
float FreeSpin(const WheelCollider& w, float omega, float dt) {
    const float inertia = WheelInertia(w);
    omega += dt * (Finite(w.motorTorque) - w.wheelDampingRate * omega) / inertia;
    const float brake = dt * std::max(Finite(w.brakeTorque), 0.0f) / inertia;
    return std::abs(omega) <= brake ? 0.0f : omega - std::copysign(brake, omega);
}

}  // namespace

// The body's velocity as the coming step will leave it, changed by impulses as they are found.
struct WheelSolver::Motion {
    bool simulated = true;
    glm::vec3 com{0};
    glm::vec3 v{0};
    glm::vec3 w{0};
    float invMass = 0;
    glm::mat3 invInertia{0};
    glm::vec3 linearFactor{1};
    glm::vec3 angularFactor{1};

    glm::vec3 At(const glm::vec3& r) const { return v + glm::cross(w, r); }
    void Apply(const glm::vec3& impulse, const glm::vec3& r) {
        v += impulse * invMass * linearFactor;
        w += angularFactor * (invInertia * glm::cross(r, impulse));
    }
    // Change of the velocity at rMeasure along dir for a unit impulse at rApply along dir.
    float Response(const glm::vec3& rMeasure, const glm::vec3& rApply, const glm::vec3& dir) const {
        const glm::vec3 dw = angularFactor * (invInertia * glm::cross(rApply, dir));
        const float k = invMass * glm::dot(dir * linearFactor, dir) + glm::dot(glm::cross(dw, rMeasure), dir);
        return std::max(k, kTiny);
    }
};

struct WheelSolver::Contact {
    WheelCollider* wheel;
    glm::vec3 rp, ra;  // contact and application points from the centre of mass
    glm::vec3 forward, side, up;
    glm::vec3 groundVelocity;
    Rigidbody* groundBody;
    float suspension;  // newtons along up
    float kForward, kSide;
    float rimMass;  // the wheel's inertia as a mass at its rim
    float rim;      // rim speed, metres per second
    float maxForward, maxSide, maxBrake;  // impulse bounds
    float sidePeak;                       // the sideways bound at the curve's peak
    float slipAngle;
    float pf = 0, ps = 0, pb = 0;
};

bool WheelSolver::TouchGround(WheelCollider& w, Rigidbody& body, float sprungMass, float dt, PhysicsWorld& world,
                              Motion& motion, Contact& c) {
    const Transform& t = w.transform();
    const glm::quat turn = t.rotation();
    const glm::vec3 up = turn * glm::vec3(0, 1, 0);
    const glm::vec3 top = t.TransformPoint(w.center);
    const float reach = std::max(w.suspensionDistance, 0.0f) + std::max(w.radius, 0.0f);
    QueryFilter filter;
    filter.layerMask = world.layerCollisionMatrix().MaskFor(w.sceneObject().layer());
    filter.triggers = QueryTriggerInteraction::Ignore;
    filter.ignoreBody = &body;
    RaycastHit hit;
    if (!(reach > 0) || !world.Raycast(top, -up, reach, filter, &hit)) {
        w.grounded_ = false;
        w.rollImpulse_ = w.sideImpulse_ = w.brakeImpulse_ = 0;
        w.ground_ = nullptr;
        w.travel_ = std::max(w.suspensionDistance, 0.0f);
        w.angularVelocity_ = FreeSpin(w, w.angularVelocity_, dt);
        return false;
    }

    const glm::vec3 gravity = body.useGravity ? world.gravity() : glm::vec3(0);
    const float g = glm::length(gravity);
    const glm::vec3 down = g > 0 ? gravity / g : glm::vec3(0, -1, 0);
    const float travel = std::clamp(hit.distance - w.radius, 0.0f, std::max(w.suspensionDistance, 0.0f));
    const float closing = w.grounded_ ? (w.travel_ - travel) / dt : 0.0f;
    const float rest = std::clamp(w.suspensionSpring.targetPosition, 0.0f, 1.0f) * w.suspensionDistance;
    // The spring is preloaded by the wheel's share of the weight, so the body
    // rests at the target position whatever the spring rate.
    const float preload = sprungMass * g * std::max(glm::dot(up, -down), 0.0f);
    const float damperLimit = sprungMass * std::abs(closing) / dt;
    const float damper = std::clamp(w.suspensionSpring.damper * closing, -damperLimit, damperLimit);
    const float suspension = std::max(preload + w.suspensionSpring.spring * (rest - travel) + damper, 0.0f);
    w.travel_ = travel;
    w.grounded_ = true;
    w.ground_ = hit.collider;

    const glm::vec3 steered =
        turn * glm::angleAxis(glm::radians(Finite(w.steerAngle)), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1);
    const glm::vec3 n = hit.normal;
    glm::vec3 forward = steered - n * glm::dot(steered, n);
    const float forwardLength = glm::length(forward);
    forward = forwardLength > kTiny ? forward / forwardLength : glm::vec3(0);
    const glm::vec3 side = glm::cross(n, forward);

    c.wheel = &w;
    c.rp = hit.point - motion.com;
    c.ra = top - up * (rest + w.radius - w.forceAppPointDistance) - motion.com;
    c.forward = forward;
    c.side = side;
    c.up = up;
    c.groundBody = hit.rigidbody;
    c.groundVelocity = hit.rigidbody ? hit.rigidbody->GetPointVelocity(hit.point) : glm::vec3(0);
    c.suspension = suspension;
    if (motion.simulated) motion.Apply(up * (suspension * dt), c.ra);

    const float load = suspension * std::max(glm::dot(up, n), 0.0f) * dt;
    const glm::vec3 slide = motion.At(c.rp) - c.groundVelocity;
    const float along = glm::dot(slide, forward);
    const float across = glm::dot(slide, side);
    c.slipAngle = std::atan2(across, std::abs(along));
    const float speed = std::sqrt(along * along + across * across);
    const float hold = std::clamp((kCurveSpeed - speed) / (kCurveSpeed - kHoldSpeed), 0.0f, 1.0f);
    const float sideGrip = std::max(w.sidewaysFriction.Evaluate(c.slipAngle), hold * w.sidewaysFriction.Peak());
    // Rolling grip is static until the tyre has slipped past its extremum, then it follows the curve.
    const float lastSlip = std::abs(w.hit_.forwardSlip);
    const float rollGrip = lastSlip <= w.forwardFriction.extremumSlip
                               ? w.forwardFriction.stiffness * w.forwardFriction.extremumValue
                               : w.forwardFriction.Evaluate(lastSlip);
    c.maxForward = std::max(rollGrip, 0.0f) * load;
    c.maxSide = std::max(sideGrip, 0.0f) * load;
    c.sidePeak = w.sidewaysFriction.Peak() * load;
    const float radius = std::max(w.radius, kTiny);
    c.maxBrake = std::max(Finite(w.brakeTorque), 0.0f) / radius * dt;
    c.rimMass = WheelInertia(w) / (radius * radius);
    const float omega = w.angularVelocity_ +
                        dt * (Finite(w.motorTorque) - w.wheelDampingRate * w.angularVelocity_) / WheelInertia(w);
    c.rim = omega * radius;
    c.kForward = motion.Response(c.rp, c.ra, forward);
    c.kSide = motion.Response(c.rp, c.ra, side);

    w.hit_.point = hit.point;
    w.hit_.normal = n;
    w.hit_.forwardDir = forward;
    w.hit_.sidewaysDir = side;
    w.hit_.force = suspension;
    return true;
}

void WheelSolver::SolveGrip(std::vector<Contact>& contacts, Motion& motion) {
    // Start from last step's impulses: a car driving steadily needs nearly the
    // same ones again, and the iterations only have to correct them.
    for (Contact& c : contacts) {
        const WheelCollider& w = *c.wheel;
        c.pf = std::clamp(w.rollImpulse_, -c.maxForward, c.maxForward);
        c.ps = std::clamp(w.sideImpulse_, -c.maxSide, c.maxSide);
        c.pb = std::clamp(w.brakeImpulse_, -c.maxBrake, c.maxBrake);
        motion.Apply(c.forward * c.pf + c.side * c.ps, c.ra);
        c.rim += (c.pb - c.pf) / c.rimMass;
    }
    // Each pass runs the wheels the other way round, so that no wheel's
    // place in the list pulls the car to one side.
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        const bool backwards = iteration % 2 == 1;
        auto each = [&](auto&& solve) {
            if (backwards) {
                for (auto it = contacts.rbegin(); it != contacts.rend(); ++it) solve(*it);
            } else {
                for (Contact& c : contacts) solve(c);
            }
        };
        // Rolling first: left and right wheels' pushes cancel each other's
        // yaw before the sideways grip sees it.
        each([&](Contact& c) {
            const float rel = glm::dot(motion.At(c.rp) - c.groundVelocity, c.forward) - c.rim;
            const float pf = std::clamp(c.pf - rel / (c.kForward + 1.0f / c.rimMass), -c.maxForward, c.maxForward);
            motion.Apply(c.forward * (pf - c.pf), c.ra);
            c.rim -= (pf - c.pf) / c.rimMass;
            c.pf = pf;
            const float pb = std::clamp(c.pb - c.rim * c.rimMass, -c.maxBrake, c.maxBrake);
            c.rim += (pb - c.pb) / c.rimMass;
            c.pb = pb;
        });
        each([&](Contact& c) {
            // Left and right tyres could squeeze the car between them for
            // ever at no cost; a little give lets such a pair die away.
            const float across = glm::dot(motion.At(c.rp) - c.groundVelocity, c.side);
            const float give = kSideGive * c.kSide;
            float ps = std::clamp(c.ps - (across + give * c.ps) / (c.kSide + give), -c.maxSide, c.maxSide);
            float pf = c.pf;
            // Rolling and sideways grip share one friction ellipse, sized by
            // what each direction could carry at most.
            if (c.maxForward > 0 && c.sidePeak > 0) {
                const float x = pf / c.maxForward, y = ps / c.sidePeak;
                const float e = std::sqrt(x * x + y * y);
                if (e > 1) {
                    pf /= e;
                    ps /= e;
                }
            }
            motion.Apply(c.side * (ps - c.ps) + c.forward * (pf - c.pf), c.ra);
            c.rim -= (pf - c.pf) / c.rimMass;
            c.ps = ps;
            c.pf = pf;
        });
    }
}

void WheelSolver::Finish(Rigidbody& body, std::vector<Contact>& contacts, const Motion& motion, float dt) {
    btRigidBody& rb = *body.state_->body;
    for (Contact& c : contacts) {
        WheelCollider& w = *c.wheel;
        if (motion.simulated) {
            const glm::vec3 force = (c.forward * c.pf + c.side * c.ps) / dt + c.up * c.suspension;
            rb.applyForce(bt::ToBt(force), bt::ToBt(c.ra));
            if (c.groundBody && c.groundBody != &body) c.groundBody->AddForceAtPosition(-force, c.rp + motion.com);
            w.angularVelocity_ = c.rim / std::max(w.radius, kTiny);
        } else {
            // Carried along by its kinematic body: it rolls with the ground.
            const float along = glm::dot(motion.At(c.rp) - c.groundVelocity, c.forward);
            w.angularVelocity_ = along / std::max(w.radius, kTiny);
        }
        w.rollImpulse_ = c.pf;
        w.sideImpulse_ = c.ps;
        w.brakeImpulse_ = c.pb;
        const float along = glm::dot(motion.At(c.rp) - c.groundVelocity, c.forward);
        const float rim = w.angularVelocity_ * w.radius;
        w.hit_.forwardSlip = (along - rim) / std::max(std::abs(along), kSlipSpeed);
        w.hit_.sidewaysSlip = c.slipAngle;
    }
    for (WheelCollider* w : body.state_->wheels) {
        w->spin_ = std::fmod(w->spin_ + w->angularVelocity_ * dt, glm::two_pi<float>());
    }
}

void WheelSolver::Step(Rigidbody& body, float dt, PhysicsWorld& world) {
    BodyState& s = *body.state_;
    if (s.wheels.empty() || !(dt > 0)) return;
    btRigidBody& rb = *s.body;
    Motion motion;
    motion.simulated = !body.isKinematic;
    if (motion.simulated && rb.getActivationState() == ISLAND_SLEEPING) {
        const bool driven = std::any_of(s.wheels.begin(), s.wheels.end(),
                                        [](const WheelCollider* w) { return Finite(w->motorTorque) != 0; });
        if (!driven) return;
        rb.activate(true);
    }

    const Pose objectPose = body.SimulatedPose();
    std::vector<glm::vec2> offsets;
    offsets.reserve(s.wheels.size());
    for (const WheelCollider* w : s.wheels) {
        const glm::vec3 local =
            objectPose.InverseTransformPoint(w->transform().TransformPoint(w->center)) - s.centerOfMass;
        offsets.emplace_back(local.x, local.z);
    }
    const float mass = rb.getInvMass() > 0 ? 1.0f / rb.getInvMass() : std::max(body.mass, 0.0f);
    const std::vector<float> shares = DistributeSprungMass(offsets, mass);

    motion.com = bt::ToGlm(rb.getCenterOfMassPosition());
    motion.v = bt::ToGlm(rb.getLinearVelocity());
    motion.w = bt::ToGlm(rb.getAngularVelocity());
    if (motion.simulated) {
        const glm::vec3 gravity = body.useGravity ? world.gravity() : glm::vec3(0);
        motion.invMass = rb.getInvMass();
        motion.invInertia = bt::ToGlm(rb.getInvInertiaTensorWorld());
        motion.linearFactor = bt::ToGlm(rb.getLinearFactor());
        motion.angularFactor = bt::ToGlm(rb.getAngularFactor());
        motion.v += (bt::ToGlm(rb.getTotalForce()) * motion.invMass + gravity * motion.linearFactor) * dt;
        motion.w += motion.invInertia * bt::ToGlm(rb.getTotalTorque()) * dt;
    }

    std::vector<Contact> contacts;
    contacts.reserve(s.wheels.size());
    for (size_t i = 0; i < s.wheels.size(); ++i) {
        WheelCollider& w = *s.wheels[i];
        w.sprungMass_ = shares[i];
        Contact c{};
        if (TouchGround(w, body, shares[i], dt, world, motion, c)) contacts.push_back(c);
    }
    if (motion.simulated) SolveGrip(contacts, motion);
    Finish(body, contacts, motion, dt);
}

}  // namespace ic
