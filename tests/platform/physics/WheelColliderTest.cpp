/*
 * Tests wheels on a 1000 kg cart, from standing still to driving, steering and braking. MakeCart
 * builds the body with four wheels below it and MakeGround a wide floor whose top is at y = 0.
 * Most numbers follow from the cart's measures and the 0.02 s step. Tests on the ground let the
 * cart settle before they push or drive it.
 */
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace ic::test {
namespace {

constexpr float kRadius = 0.35f;

class WheelColliderTest : public PhysicsTest {
protected:
    // A 1000 kg box on four wheels whose resting bottoms sit at the body's y - 1.
    Rigidbody* MakeCart(const glm::vec3& position) {
        Rigidbody* body = MakeBody("Cart", position, {1.8f, 0.5f, 4}, 1000);
        // Front left, front right, rear left, rear right: the tests rely on this order when they
        // index wheels. At rest the suspension is half extended, so the bottom is at -0.55 - 0.1 -
        // 0.35 = -1.
        for (glm::vec3 at : {glm::vec3(-0.8f, -0.55f, 1.3f), glm::vec3(0.8f, -0.55f, 1.3f),
                             glm::vec3(-0.8f, -0.55f, -1.3f), glm::vec3(0.8f, -0.55f, -1.3f)}) {
            SceneObject* o = SceneObject::Create("Wheel", &body->transform());
            o->transform().SetLocalPosition(at);
            auto* wheel = o->AddComponent<WheelCollider>();
            wheel->radius = kRadius;
            wheel->suspensionDistance = 0.2f;
            wheels.push_back(wheel);
        }
        return body;
    }
    BoxCollider* MakeGround() {
        BoxCollider* ground = MakeBox("Ground", {0, -0.5f, 0}, {400, 1, 400});
        ground->sceneObject().SetTag("Road");
        return ground;
    }

    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, ABodyOnWheelsRestsAtTheTargetPositionCarryingItsWeight) {
    BoxCollider* ground = MakeGround();
    // Starts 5 cm above the resting height, so the springs have to catch the cart and calm down.
    Rigidbody* cart = MakeCart({0, 1.05f, 0});
    Step(150);
    EXPECT_NEAR(cart->position().y, 1, 0.01f);
    float mass = 0, force = 0;
    for (WheelCollider* w : wheels) {
        ASSERT_TRUE(w->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_EQ(hit.collider, ground);
        EXPECT_TRUE(hit.collider->CompareTag("Road"));
        EXPECT_NEAR(hit.point.y, 0, 1e-4f);
        mass += w->sprungMass();
        // The four ground forces together must carry the weight of 9810 N, to within one percent.
        force += hit.force;
        glm::vec3 position;
        glm::quat rotation;
        w->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, kRadius, 0.01f);
    }
    EXPECT_NEAR(mass, 1000, 0.01f);
    EXPECT_NEAR(force, 1000 * 9.81f, 1000 * 9.81f * 0.01f);
}

TEST_F(WheelColliderTest, SprungMassFollowsTheCentreOfMass) {
    MakeGround();
    Rigidbody* cart = MakeCart({0, 1, 0});
    // Seen from the new centre, the front wheels are 0.65 ahead and the rear ones 1.95 behind. The
    // front pair takes 1000 * 1.95 / 2.6 = 750 kg, 375 on each wheel.
    cart->SetCenterOfMass({0, -0.3f, 0.65f});
    Step(5);
    EXPECT_NEAR(wheels[0]->sprungMass(), 375, 0.5f);
    EXPECT_NEAR(wheels[1]->sprungMass(), 375, 0.5f);
    EXPECT_NEAR(wheels[2]->sprungMass(), 125, 0.5f);
    EXPECT_NEAR(wheels[3]->sprungMass(), 125, 0.5f);
}

TEST_F(WheelColliderTest, AWheelInTheAirSpinsUnderItsMotorAndStopsUnderItsBrake) {
    Rigidbody* cart = MakeCart({0, 10, 0});
    // Being kinematic keeps the cart in the air, so nothing but motor, damping and brake acts on
    // the wheel.
    cart->isKinematic = true;
    wheels[0]->motorTorque = 20;
    Step(25);
    EXPECT_FALSE(wheels[0]->isGrounded());
    // 20 N m on 0.5 * 20 kg * 0.35 m squared, slowed a little by the damping.
    const float unhindered = 20 / (0.5f * 20 * kRadius * kRadius) * 0.5f * 60 / glm::two_pi<float>();
    // The inertia is 1.225, so 20 N m for half a second gives about 8.16 rad/s or 78 rpm. Damping
    // must cost something, but less than a tenth.
    EXPECT_GT(wheels[0]->rpm(), 0.9f * unhindered);
    EXPECT_LT(wheels[0]->rpm(), unhindered);
    wheels[0]->motorTorque = 0;
    wheels[0]->brakeTorque = 100;
    Step(10);
    // The brake takes off about 1.6 rad/s per step and needs some five steps. The comparison is
    // exact because the brake must stop at zero and not turn the wheel backwards.
    EXPECT_EQ(wheels[0]->rpm(), 0);
}

TEST_F(WheelColliderTest, AFreeWheelRollsWithTheGroundAndItsModelFollows) {
    MakeGround();
    Rigidbody* cart = MakeCart({0, 1, 0});
    Step(25);
    cart->SetVelocity({0, 0, 5});
    Step(5);
    const float speed = cart->velocity().z;
    WheelHit hit;
    ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
    // Rolling without slip, a wheel turns once per circumference of 2.2 m, so 5 m/s is about 136
    // rpm.
    EXPECT_NEAR(wheels[2]->rpm(), speed / (glm::two_pi<float>() * kRadius) * 60, 1);
    EXPECT_NEAR(hit.forwardSlip, 0, 0.01f);
    EXPECT_NEAR(hit.forwardDir.z, 1, 1e-3f);
    EXPECT_NEAR(hit.sidewaysDir.x, 1, 1e-3f);
    // Free rolling costs little: after two seconds nearly all the speed is left.
    Step(100);
    EXPECT_GT(cart->velocity().z, 0.9f * speed);
    glm::vec3 position;
    glm::quat rotation;
    wheels[2]->GetWorldPose(position, rotation);
    // The wheel's own transform is the fixed upper mount. The wheel centre hangs below it by the
    // current extension, half of 0.2 m at rest.
    const glm::vec3 top = wheels[2]->transform().position();
    EXPECT_NEAR(position.z, top.z, 1e-4f);
    EXPECT_NEAR(top.y - position.y, 0.1f, 0.01f);
}

TEST_F(WheelColliderTest, MotorTorqueDrivesBrakesStopAndSteeringTurnsRight) {
    MakeGround();
    Rigidbody* cart = MakeCart({0, 1, 0});
    Step(25);
    for (WheelCollider* w : wheels) w->motorTorque = 300;
    // Four wheels at 300 N m push with 1200 / 0.35 = 3430 N, which would bring 1000 kg to almost 7
    // m/s in two seconds. The limit of 4 allows for losses.
    Step(100);
    EXPECT_GT(cart->velocity().z, 4);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
    Step(50);
    EXPECT_GT(cart->position().x, 1);
    EXPECT_GT(cart->transform().eulerAngles().y, 10);
    // A slight left turn given as an angle such as 350 would pass the check above, so the upper
    // limit rules it out.
    EXPECT_LT(cart->transform().eulerAngles().y, 180);
    for (WheelCollider* w : wheels) {
        w->motorTorque = 0;
        w->brakeTorque = 3000;
    }
    Step(150);
    EXPECT_NEAR(glm::length(cart->velocity()), 0, 0.05f);
}

}  // namespace
}  // namespace ic::test
