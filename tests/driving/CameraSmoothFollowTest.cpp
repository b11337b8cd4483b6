#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "CameraRigFixture.h"
#include "driving/CameraSmoothFollow.h"
#include "platform/core/Maths.h"
#include "platform/core/Time.h"

namespace ic::test {
namespace {

// The chase camera on its own: the fixture's rig and car, stepped by hand
// after a frame has set the frame time (1/60 s).
class CameraSmoothFollowTest : public CameraRigFixture {
protected:
    CameraSmoothFollowTest() {
        follow.Initialize(rigTransform());
        game_.Step();
    }

    void Update() { follow.Update(rigTransform(), car, glm::vec3(0.0f)); }
    float RigYaw() const { return rigTransform().eulerAngles().y; }

    CameraSmoothFollow follow;
};

TEST_F(CameraSmoothFollowTest, TurnsTheShortWayRoundAcrossNorth) {
    struct Case {
        float rigYaw, heading;
        float turn;  // signed degrees the short way
    };
    const std::vector<Case> cases = {
        {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f}, {170.0f, -170.0f, 20.0f}, {190.0f, 170.0f, -20.0f},
        {0.0f, 720.0f, 0.0f},    {90.0f, -450.0f, 180.0f}, {300.0f, 0.0f, 60.0f},    {45.0f, 45.0f, 0.0f}};
    follow.followVelocity = false;  // the heading is then where the car faces
    const float k = follow.rotationDamping * Time::deltaTime();
    for (const Case& c : cases) {
        rigTransform().SetEulerAngles({0.0f, c.rigYaw, 0.0f});
        car->SetEulerAngles({0.0f, c.heading, 0.0f});
        Update();
        EXPECT_NEAR(maths::DeltaAngle(c.rigYaw, RigYaw()), c.turn * k, 1e-3f)
            << "from " << c.rigYaw << " towards " << c.heading;
    }
}

TEST_F(CameraSmoothFollowTest, SettlesBehindACarHeadingAcrossNorth) {
    follow.followVelocity = false;
    rigTransform().SetEulerAngles({0.0f, 300.0f, 0.0f});
    car->SetEulerAngles({0.0f, 30.0f, 0.0f});
    float previous = maths::DeltaAngle(30.0f, RigYaw());
    for (int i = 0; i < 300; ++i) {
        Update();
        const float left = maths::DeltaAngle(30.0f, RigYaw());
        ASSERT_LE(std::abs(left), std::abs(previous) + 1e-4f) << "frame " << i;
        previous = left;
    }
    EXPECT_NEAR(previous, 0.0f, 0.01f);
    EXPECT_NEAR(glm::length(rigTransform().position() - car->position() - glm::vec3(0, 5, 0)),
                10.0f, 1e-3f);
}

TEST_F(CameraSmoothFollowTest, HeadsWhereTheCarTravelsAndKeepsItWhenItStops) {
    follow.Reset(rigTransform(), car, glm::vec3(0.0f));
    // Sliding sideways along +X at 6 m/s while facing +Z.
    for (int i = 0; i < 240; ++i) {
        car->SetPosition(car->position() + glm::vec3(0.1f, 0.0f, 0.0f));
        Update();
    }
    EXPECT_NEAR(follow.targetAngle(), 90.0f, 0.5f);
    const float heading = follow.targetAngle();
    // Creeping at half a unit a second does not turn it.
    for (int i = 0; i < 120; ++i) {
        car->SetPosition(car->position() + glm::vec3(0.0f, 0.0f, -0.5f / 60.0f));
        Update();
    }
    EXPECT_EQ(follow.targetAngle(), heading);
}

TEST_F(CameraSmoothFollowTest, APausedFrameLeavesNoNaN) {
    follow.Reset(rigTransform(), car, glm::vec3(0.0f));
    Update();
    Time::SetTimeScale(0.0f);
    game_.Step();
    ASSERT_EQ(Time::deltaTime(), 0.0f);
    const float heading = follow.targetAngle();
    // Moved while paused (placed by a script, the physics settling): no speed can be told.
    car->SetPosition({3.0f, 0.0f, 4.0f});
    Update();
    Update();
    EXPECT_TRUE(Finite(rigTransform().position()));
    EXPECT_TRUE(std::isfinite(RigYaw()));
    EXPECT_EQ(follow.targetAngle(), heading);
    // Unpaused, the jump is not taken for speed either.
    Time::SetTimeScale(1.0f);
    game_.Step();
    Update();
    EXPECT_EQ(follow.targetAngle(), heading);
    EXPECT_TRUE(Finite(rigTransform().position()));
}

}  // namespace
}  // namespace ic::test
