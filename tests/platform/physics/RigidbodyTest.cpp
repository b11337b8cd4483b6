/*
 * Checks how bodies move: gravity, forces, kinematic motion, interpolation, sleep, centre of mass,
 * friction and constraints. A test sets up boxes and bodies, advances the engine with Step, then
 * compares the result with hand-worked numbers, which rest on a step of 0.02 s. body->position()
 * is the simulated pose and transform().position() the shown one; the two differ while
 * interpolation is on, and several tests depend on that. Writing to the transform moves the body
 * at the next step.
 */
#include <cmath>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace ic::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderGravityAndLandsOnStaticGround) {
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* body = MakeBody("Crate", {0, 10, 0}, {1, 1, 1}, 1);
    // Each step adds to the speed first and then moves by the new speed, so after n steps the fall
    // is g * dt * dt * n(n + 1) / 2. For 50 steps that is about 5.0 m, leaving the crate still in
    // the air near y = 5.
    Step(50);
    // One second of fall, integrated step by step.
    EXPECT_NEAR(body->transform().position().y, 10 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 0.02f);
    EXPECT_NEAR(body->velocity().y, -9.81f, 0.01f);
    // The crate touches down after about 1.4 s in all, so these three seconds also leave it time
    // to come to rest.
    Step(150);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(glm::length(body->velocity()), 0, 0.05f);
}

// One row of the force table, pairing a mode with the speed it should give.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one step, mass 2, push of 10
};

// Runs each force mode as a separate test with bodies of its own.
class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Pushes three equal bodies in the same mode: through AddForce, at a point, and as a torque. They
// stand 10 m apart so that they can't touch.
TEST_P(ForceModes, ChangeVelocityByTheirOwnRule) {
    const ForceCase& c = GetParam();
    Rigidbody* linear = MakeBody("Linear", {0, 0, 0}, {1, 1, 1}, 2, false);
    Rigidbody* atPoint = MakeBody("AtPoint", {10, 0, 0}, {1, 1, 1}, 2, false);
    Rigidbody* spinning = MakeBody("Spinning", {20, 0, 0}, {1, 1, 1}, 2, false);
    // Drag would slow the spin during the measured step and spoil the exact comparison.
    spinning->angularDrag = 0;
    Step();
    linear->AddForce({10, 0, 0}, c.mode);
    // A push through the centre of mass has no lever arm, so it must give the same speed as
    // AddForce and no spin.
    atPoint->AddForceAtPosition({10, 0, 0}, atPoint->worldCenterOfMass(), c.mode);
    spinning->AddTorque({0, 10, 0}, c.mode);
    Step();
    EXPECT_NEAR(linear->velocity().x, c.expectedSpeed, 1e-4f);
    EXPECT_NEAR(atPoint->velocity().x, c.expectedSpeed, 1e-4f);
    EXPECT_NEAR(glm::length(atPoint->angularVelocity()), 0, 1e-5f);
    // A 1 m cube of 2 kg has moments of 2/6 about each axis.
    const float inertia = 2.0f / 6.0f;
    const bool massFree = c.mode == ForceMode::Acceleration || c.mode == ForceMode::VelocityChange;
    // Multiplying by 2 undoes the division by mass in the expected speed, and the moment of
    // inertia takes its place. For Force that is 0.1 * 2 / (1/3) = 0.6 rad/s. The modes that
    // ignore mass ignore inertia too, so there the 2 cancels out.
    EXPECT_NEAR(spinning->angularVelocity().y, c.expectedSpeed * 2 / (massFree ? 2 : inertia), 1e-3f);
}

// The continuous modes act over one step of 0.02 s and the instant ones in full; Force and Impulse
// also divide by the mass of 2. That gives 0.1, 0.2, 5 and 10.
INSTANTIATE_TEST_SUITE_P(Table, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 10.0f / 2 * 0.02f},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{"Impulse", ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 10.0f}),
                         [](const ::testing::TestParamInfo<ForceCase>& p) { return std::string(p.param.name); });

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndForcesAndFollowsItsTransform) {
    Rigidbody* body = MakeBody("Lift", {0, 2, 0}, {1, 1, 1}, 5);
    body->isKinematic = true;
    Step();
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Step(10);
    // Compared exactly: neither gravity nor the impulse may shift a kinematic body at all.
    EXPECT_EQ(body->transform().position(), glm::vec3(0, 2, 0));
    body->transform().SetPosition({0, 3, 0});
    Step();
    EXPECT_NEAR(body->position().y, 3, 1e-5f);
    EXPECT_NEAR(body->velocity().y, 50, 0.1f);  // one metre in one step
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesASimulatedBodyOutOfTheWay) {
    MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    Rigidbody* pusher = MakeBody("Pusher", {-2, 0.5f, 0}, {1, 1, 3}, 1);
    pusher->isKinematic = true;
    Rigidbody* crate = MakeBody("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1);
    Step(5);
    for (int i = 0; i < 100; ++i) {
        // A hundred moves of 0.04 m carry the pusher from x = -2 to 2.
        pusher->MovePosition(pusher->position() + glm::vec3(0.04f, 0, 0));
        Step();
    }
    EXPECT_NEAR(pusher->position().x, 2, 1e-3f);
    // The pusher's front face ends at 2.5 and the crate is 0.5 deep from face to centre, so it
    // must be near 3 or beyond; 2.9 leaves room for slight overlap.
    EXPECT_GT(crate->position().x, 2.9f);
}

TEST_F(RigidbodyTest, InterpolatedTransformShowsAPoseBetweenTheLastTwoSteps) {
    Rigidbody* smooth = MakeBody("Smooth", {0, 0, 0}, {1, 1, 1}, 1, false);
    smooth->interpolation = RigidbodyInterpolation::Interpolate;
    Rigidbody* plain = MakeBody("Plain", {0, 0, 5}, {1, 1, 1}, 1, false);
    Step();
    smooth->SetVelocity({1, 0, 0});
    plain->SetVelocity({1, 0, 0});
    Step(10);
    // Half a step into the next one: the plain body shows its last step, the
    // smooth one lags half a step behind it.
    SetFrameSeconds(0.01);
    Step();
    // The simulated pose, untouched by interpolation, serves as the reference for both shown
    // poses.
    const float last = smooth->position().x;
    EXPECT_NEAR(plain->transform().position().x, last, 1e-5f);
    EXPECT_NEAR(smooth->transform().position().x, last - 0.01f, 1e-4f);
    Step();  // completes a step
    // With no time left over after the step, the smooth body shows the step before the last, 0.02
    // m back at 1 m/s.
    EXPECT_NEAR(smooth->transform().position().x, smooth->position().x - 0.02f, 1e-4f);
}

TEST_F(RigidbodyTest, MovingTheTransformOfASimulatedBodyTeleportsIt) {
    Rigidbody* body = MakeBody("Crate", {0, 0, 0}, {1, 1, 1}, 1, false);
    body->interpolation = RigidbodyInterpolation::Interpolate;
    Step();
    body->SetVelocity({0, 0, 2});
    body->transform().SetPosition({50, 0, 0});
    Step();
    // The jump is taken as it is, and the step then adds 2 * 0.02 = 0.04 m along z from the
    // velocity that was kept. With interpolation on, the body writes the shown transform itself,
    // so this also proves that it does not overwrite a position set from outside.
    EXPECT_NEAR(body->position().x, 50, 1e-4f);
    EXPECT_NEAR(body->position().z, 0.04f, 1e-4f);
    EXPECT_NEAR(body->velocity().z, 2, 1e-4f);
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndWakesWhenPushed) {
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* body = MakeBody("Crate", {0, 0.5f, 0}, {1, 1, 1}, 1);
    Step(200);
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    Step(200);
    ASSERT_TRUE(body->IsSleeping());
    body->AddForce({0, 0, 5}, ForceMode::VelocityChange);
    // Checked before any step: the push itself must wake the body.
    EXPECT_FALSE(body->IsSleeping());
    Step(5);
    EXPECT_GT(body->position().z, 0.2f);
}

TEST_F(RigidbodyTest, CentreOfMassComesFromTheCollidersUnlessGiven) {
    SceneObject* root = SceneObject::Create("Cart");
    for (float x : {-1.0f, 3.0f}) {
        SceneObject* part = SceneObject::Create("Part", &root->transform());
        part->transform().SetLocalPosition({x, 0, 0});
        part->AddComponent<BoxCollider>();
    }
    // A heavier-by-volume part pulls the centre towards it.
    SceneObject* big = SceneObject::Create("Big", &root->transform());
    big->transform().SetLocalPosition({0, 2, 0});
    big->AddComponent<BoxCollider>()->size = {2, 1, 1};
    auto* body = root->AddComponent<Rigidbody>();
    body->useGravity = false;
    // The centre is weighted by volume: the two unit boxes count 1 each and the big one 2, so x is
    // 2 / 4 = 0.5 and y is 4 / 4 = 1. It can be read before the first step.
    EXPECT_NEAR(body->LocalCenterOfMass().x, (-1 + 3 + 0 * 2) / 4.0f, 1e-5f);
    EXPECT_NEAR(body->LocalCenterOfMass().y, 2 * 2 / 4.0f, 1e-5f);
    body->SetCenterOfMass({0, -0.8f, 0});
    // A given centre replaces the computed one until it is reset, whatever the colliders are.
    EXPECT_EQ(body->LocalCenterOfMass(), glm::vec3(0, -0.8f, 0));
    Step();
    EXPECT_NEAR(body->worldCenterOfMass().y, -0.8f, 1e-5f);
    body->ResetCenterOfMass();
    Step();
    EXPECT_NEAR(body->LocalCenterOfMass().x, 0.5f, 1e-5f);
}

TEST_F(RigidbodyTest, CollidersOnChildrenMoveWithTheBodyAndReportIt) {
    SceneObject* root = SceneObject::Create("Car");
    auto* body = root->AddComponent<Rigidbody>();
    body->useGravity = false;
    SceneObject* child = SceneObject::Create("Body", &root->transform());
    child->transform().SetLocalPosition({0, 1, 0});
    auto* box = child->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), body);
    body->SetVelocity({1, 0, 0});
    // One second at 1 m/s takes the box to x = 1. Had it stayed behind at 0, it would end at x =
    // 0.5 and the ray at x = 1 would miss it.
    Step(50);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_EQ(hit.rigidbody, body);
    // For a collider on a body the hit names the body's transform, not that of the child that
    // holds the box.
    EXPECT_EQ(hit.transform, &root->transform());
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-4f);
}

TEST_F(RigidbodyTest, BodiesOnIgnoredLayersPassThroughEachOther) {
    for (bool ignored : {false, true}) {
        SCOPED_TRACE(ignored ? "ignored" : "colliding");
        // Set in both rounds, so each one states its rule instead of inheriting the last.
        Physics::IgnoreLayerCollision(Layers::Traffic, Layers::Road, ignored);
        BoxCollider* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20}, Layers::Road);
        Rigidbody* body = MakeBody("Car", {0, 1, 0}, {1, 1, 1}, 1);
        body->sceneObject().SetLayer(Layers::Traffic);
        Step(60);
        if (ignored) {
            // Free fall for 60 steps covers about 7 m, so a body that passes through the ground is
            // far below -2 by now.
            EXPECT_LT(body->position().y, -2);
        } else {
            EXPECT_NEAR(body->position().y, 0.5f, 0.03f);
        }
        // Clears the space for the next round, whose ground and body are made in the same place.
        ground->sceneObject().SetActive(false);
        body->sceneObject().SetActive(false);
    }
}

TEST_F(RigidbodyTest, FrictionDecidesWhetherABoxSlidesDownASlopeAndBouncinessHowHighABallComesBack) {
    struct Case {
        float friction;
        bool slides;
    };
    for (const Case c : {Case{0.05f, true}, Case{1, false}}) {
        SCOPED_TRACE(c.friction);
        BoxCollider* slope = MakeBox("Slope", {0, 0, 0}, {20, 1, 20});
        // Tilted by 20 degrees: it holds on friction above tan(20) = 0.36.
        slope->transform().SetRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
        slope->material.friction = c.friction;
        // One unit along the slope's own up axis is half the slope's thickness plus half the
        // crate's, so the crate starts resting on the tilted surface.
        Rigidbody* crate = MakeBody("Crate", slope->transform().TransformPoint({0, 1, 0}), {1, 1, 1}, 1);
        crate->transform().SetRotation(slope->transform().rotation());
        crate->GetComponent<BoxCollider>()->material.friction = c.friction;
        // Lets the crate settle first, so that the distance measured afterwards comes from sliding
        // and not from the first contact.
        Step(20);
        const glm::vec3 start = crate->position();
        Step(50);
        EXPECT_EQ(glm::length(crate->position() - start) > 0.5f, c.slides);
        slope->sceneObject().SetActive(false);
        crate->sceneObject().SetActive(false);
    }
    MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20})->material.bounciness = 1;
    SceneObject* ball = SceneObject::Create("Ball");
    ball->transform().SetPosition({0, 5, 0});
    ball->AddComponent<SphereCollider>()->material.bounciness = 1;
    auto* body = ball->AddComponent<Rigidbody>();
    body->angularDrag = 0;
    float highest = 0;
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        Step();
        landed = landed || body->velocity().y > 0;
        // Heights count only once the ball has moved upwards; before that, its starting height of
        // 5 would pass the check without a bounce.
        if (landed) highest = std::max(highest, body->position().y);
    }
    EXPECT_GT(highest, 3.5f);
}

TEST_F(RigidbodyTest, NoTimeScaleNoMotionAndTheShownPoseHoldsStill) {
    Rigidbody* body = MakeBody("Crate", {0, 10, 0}, {1, 1, 1}, 1);
    body->interpolation = RigidbodyInterpolation::Interpolate;
    // Frames shorter than a physics step, so some frames show a new pose without simulating one.
    SetFrameSeconds(0.013);
    Step(20);
    Time::SetTimeScale(0);
    // Both poses are taken after the scale is set to 0, and the frames that follow must leave them
    // exactly equal.
    const glm::vec3 shown = body->transform().position();
    const glm::vec3 simulated = body->position();
    Step(20);
    EXPECT_EQ(body->transform().position(), shown);
    EXPECT_EQ(body->position(), simulated);
    Time::SetTimeScale(1);
    Step(5);
    EXPECT_LT(body->position().y, simulated.y);
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    Rigidbody* body = MakeBody("Rail", {0, 0, 0}, {1, 1, 1}, 1, false);
    body->constraints = kFreezePositionX | kFreezeRotation;
    Step();
    // Applied half a metre above the centre, this would spin a free body; its x part must be held
    // back too, while z moves on.
    body->AddForceAtPosition({100, 0, 100}, {0, 0.5f, 0}, ForceMode::Impulse);
    Step(10);
    EXPECT_NEAR(body->position().x, 0, 1e-5f);
    EXPECT_GT(body->position().z, 1);
    EXPECT_NEAR(glm::length(body->angularVelocity()), 0, 1e-5f);
}

// The checks run without a step between them, so attachedRigidbody has to follow added and
// disabled bodies right away.
TEST_F(RigidbodyTest, AColliderBelongsToTheNearestEnabledBodyAboveIt) {
    SceneObject* train = SceneObject::Create("Train");
    auto* outer = train->AddComponent<Rigidbody>();
    SceneObject* wagon = SceneObject::Create("Wagon", &train->transform());
    SceneObject* roof = SceneObject::Create("Roof", &wagon->transform());
    auto* box = roof->AddComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), outer);
    auto* inner = wagon->AddComponent<Rigidbody>();
    EXPECT_EQ(box->attachedRigidbody(), inner);
    inner->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), outer);
    outer->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    // With no enabled body left, the box still takes part in queries as a static collider.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST_F(RigidbodyTest, DisabledBodyLeavesItsCollidersStaticWhereTheyAre) {
    Rigidbody* body = MakeBody("Crate", {0, 3, 0}, {1, 1, 1}, 1);
    Step(10);
    const float y = body->position().y;
    body->SetEnabled(false);
    Step(20);
    // Exact equality: once its body is disabled, the crate may not fall any further.
    EXPECT_EQ(body->transform().position().y, y);
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    auto* box = body->GetComponent<BoxCollider>();
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace ic::test
