/*
 * Checks the sideways look of a camera: one method starts the turn away, its partner brings the
 * view back, and frames do the turning in between. Each test runs once for the right and once for
 * the left, with the method names and the sign of the turn taken from the parameter. Angles are
 * read in the camera's local space.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "driving/CameraRotate.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// The methods are named by text because they are called as a screen button would call them.
struct Look {
    const char* away;
    const char* back;
    float sign;  // right turns positive
};

class CameraRotateTest : public ::testing::TestWithParam<Look> {
protected:
    CameraRotateTest() {
        SceneObject* head = SceneObject::Create("DriverCam");
        head->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});  // the car's heading is not the look's
        view = &SceneObject::Create("Camera", &head->transform())->transform();
        look = view->sceneObject().AddComponent<CameraRotate>();
    }
    void Press(const char* method) { ASSERT_TRUE(look->InvokeUiAction(method, {})); }
    // A left turn of 40 degrees reads as 320 in Euler angles; DeltaAngle gives -40.
    float Yaw() const { return maths::DeltaAngle(0.0f, view->localEulerAngles().y); }

    HeadlessGame game;
    Transform* view = nullptr;
    CameraRotate* look = nullptr;
};

TEST_P(CameraRotateTest, HeldItTurnsFortyDegreesAndStops) {
    const Look& l = GetParam();
    Press(l.away);
    EXPECT_TRUE(look->rotating());
    // At 2 degrees a step the limit is reached after 20 steps, so 30 also show that it stops
    // there.
    game.Step(30);
    EXPECT_NEAR(Yaw(), 40.0f * l.sign, 1e-3f);
    EXPECT_FALSE(look->rotating());
    Press(l.back);
    game.Step(30);
    EXPECT_LT(std::abs(Yaw()), 1.0f);
}

TEST_P(CameraRotateTest, LetGoEarlyItComesBackStraight) {
    const Look& l = GetParam();
    Press(l.away);
    game.Step(4);  // five steps with the one taken on the press
    EXPECT_NEAR(Yaw(), 10.0f * l.sign, 1e-3f);
    Press(l.back);
    // The widest angle is kept over the whole way back, since a turn that went on after release or
    // swung too far would not show in the last frame.
    float widest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        game.Step();
        widest = std::max(widest, std::abs(Yaw()));
    }
    EXPECT_LE(widest, 10.0f + 1e-3f);
    EXPECT_LT(std::abs(Yaw()), 1.0f);
}

TEST_P(CameraRotateTest, TurnsOnlyAboutItsOwnUpAxis) {
    Press(GetParam().away);
    game.Step(30);
    EXPECT_NEAR(view->localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(maths::DeltaAngle(0.0f, view->localEulerAngles().z), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sides, CameraRotateTest,
                         ::testing::Values(Look{"KeKanan", "NoKanan", 1.0f}, Look{"KeKiri", "NoKiri", -1.0f}),
                         [](const auto& side) { return std::string(side.param.away); });

}  // namespace
}  // namespace ic::test
