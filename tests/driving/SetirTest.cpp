/*
 * Drags a steering wheel with a simulated finger or mouse and checks the static wheel angle, the
 * turn of its picture and the rounded share of full lock. The helpers turn an angle on a circle
 * into a screen position, put it into the input feed and run one frame, so a drag is a series of
 * small steps. While the wheel is held its angle follows the change in pointer direction, limited
 * to 540 degrees either way. Once released it returns to zero by up to 40 degrees a frame, so the
 * number of frames run after a release matters to the result.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "driving/DrivingFixture.h"
#include "driving/Setir.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"

namespace ic::test {
namespace {

// Half of the 1920 x 1080 screen. The radius of 150 stays inside the wheel, which reaches 200
// pixels from its centre.
constexpr glm::vec2 kCentre{960.0f, 540.0f};
constexpr float kRadius = 150.0f;

enum class Pointer { Finger, Mouse };

// A wheel 400 pixels wide in the middle of a 1920 x 1080 screen, worked by a
// finger or by the mouse through the real event system.
class Wheel : public DrivingFixture {
protected:
    Wheel() {
        InputFeed::SetScreenSize({1920, 1080});
        SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas& canvas = UiBuilder::MakeCanvas("Canvas");
        RectTransform& holder = UiBuilder::MakeRect(canvas.transform(), "SteeringWheel",
                                                    UiRectSpec::Centered({0.5f, 0.5f}, {400, 400}));
        // The picture is a child of the holder. It is the part that turns and fades, while the
        // holder carries the Setir component. The link between them is set before the first frame
        // runs.
        picture_ = &UiBuilder::MakePanel(holder.transform(), "Wheel", Color::White());
        group_ = picture_->sceneObject().AddComponent<CanvasGroup>();
        picture_->sceneObject().AddComponent<EventTrigger>();
        wheel_ = holder.sceneObject().AddComponent<Setir>();
        wheel_->setir = picture_;
        game_.Step();
    }

    void Down(glm::vec2 at) {
        if (pointer_ == Pointer::Finger) {
            InputFeed::TouchDown(0, at);
        } else {
            InputFeed::SetMousePosition(at);
            InputFeed::SetMouseButton(0, true);
        }
        // Remembered because lifting a finger needs a position, while releasing the mouse button
        // does not.
        last_ = at;
        game_.Step();
    }
    void Move(glm::vec2 at) {
        if (pointer_ == Pointer::Finger) {
            InputFeed::TouchMove(0, at);
        } else {
            InputFeed::SetMousePosition(at);
        }
        last_ = at;
        game_.Step();
    }
    // The release happens at the last position, so it adds no movement of its own. The frame run
    // here already springs the wheel back by one step.
    void Up() {
        if (pointer_ == Pointer::Finger) {
            InputFeed::TouchUp(0, last_);
        } else {
            InputFeed::SetMouseButton(0, false);
        }
        game_.Step();
    }

    // On the circle of kRadius, `degrees` clockwise from the top.
    static glm::vec2 OnCircle(float degrees, float radius = kRadius) {
        // Sine goes to x and cosine to y so that angles start at the top and grow clockwise: 0
        // degrees gives (960, 690) and 90 degrees gives (1110, 540).
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        return kCentre + radius * glm::vec2(std::sin(a), std::cos(a));
    }
    // Presses at `from` and moves along the circle in 10 degree steps (negative: anticlockwise).
    void Circle(float from, float by) {
        // The press takes a frame of its own, then 170 degrees become 17 moves. The pointer is
        // left down at the end, so the caller can check the held wheel and must release it itself.
        Down(OnCircle(from));
        const int steps = static_cast<int>(std::lround(std::fabs(by) / 10.0f));
        for (int i = 1; i <= steps; ++i) Move(OnCircle(from + std::copysign(10.0f, by) * static_cast<float>(i)));
    }
    // Euler z grows anticlockwise, so a wheel turned 30 degrees clockwise is at -30, which may
    // also be read as 330. The helper below therefore compares modulo 360: 330 - (-30) is 360, and
    // its remainder is 0.
    float PictureTurn() const { return picture_->transform().eulerAngles().z; }
    // Degrees between the picture's turn and an Euler z, the short way round.
    float PictureOffFrom(float z) const { return std::fabs(std::remainder(PictureTurn() - z, 360.0f)); }

    Pointer pointer_ = Pointer::Finger;
    glm::vec2 last_{0.0f};
    UiImage* picture_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Setir* wheel_ = nullptr;
};

// The expected angle is 10 less than the path for each step across the vertical. A full turn from
// 5 to 365 crosses at the bottom and again at the top, which leaves 360 - 20 = 340.
struct DragCase {
    const char* name;
    float from, by;  // degrees clockwise from the top, along the circle
    float angle;     // the wheel while still held
};

TEST_F(Wheel, FollowsTheFingerOrTheMouseRoundTheWheel) {
    const DragCase cases[] = {
        // Starting 5 degrees off the vertical keeps every point clear of the line
        // between the halves. The step across that line adds nothing: the unsigned
        // angle is the same on both sides, so the wheel does not jump there.
        {"top to bottom through the right", 5, 170, 170},
        {"top to bottom through the left", -5, -170, -170},
        {"across the top, left to right", -85, 170, 160},
        {"across the bottom, clockwise", 95, 170, 160},
        {"one full turn clockwise", 5, 360, 340},
        {"three turns stop at full lock", 5, 1080, 540},
        {"three turns back stop at the other lock", -5, -1080, -540},
    };
    for (Pointer pointer : {Pointer::Finger, Pointer::Mouse}) {
        pointer_ = pointer;
        for (const DragCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pointer == Pointer::Finger ? " (finger)" : " (mouse)"));
            GameInput::wheelAngle = 0.0f;
            Circle(c.from, c.by);
            EXPECT_TRUE(wheel_->isPressed());
            EXPECT_NEAR(GameInput::wheelAngle, c.angle, 0.01f);
            EXPECT_FLOAT_EQ(group_->alpha, 1.0f);
            Up();
            EXPECT_FALSE(wheel_->isPressed());
            // The longest way back is from 540 and takes 14 frames at 40 degrees each, so 20 are
            // enough for all cases.
            game_.Step(20);
            EXPECT_EQ(GameInput::wheelAngle, 0.0f);
        }
    }
}

TEST_F(Wheel, HalfATurnFromTheTopToTheBottomIsAThirdOfFullLock) {
    Down(OnCircle(0));
    for (float a = 10; a <= 170; a += 10) Move(OnCircle(a));
    // Stops just short of the bottom to stay on the right half. The share is 179.8 / 540 =
    // 0.33296, which rounds to 0.333.
    Move(OnCircle(179.8f));
    EXPECT_NEAR(GameInput::wheelAngle, 179.8f, 0.01f);
    EXPECT_FLOAT_EQ(Setir::GetInput(), 0.333f);
    EXPECT_LT(PictureOffFrom(-179.8f), 0.01f);  // shown clockwise
}

TEST_F(Wheel, TurningBackFromFullLockStartsAtOnce) {
    // Ends on the left half, 5 degrees before the top, and comes back down that half.
    Circle(5, 1070);
    // The finger has travelled almost twice as far as full lock. The surplus must be dropped and
    // not stored: going back 90 degrees then gives 450 at once, where a stored surplus would keep
    // the wheel at 540.
    ASSERT_EQ(GameInput::wheelAngle, 540.0f);
    for (int i = 1; i <= 9; ++i) Move(OnCircle(5 + 1070 - 10.0f * static_cast<float>(i)));
    EXPECT_NEAR(GameInput::wheelAngle, 450.0f, 0.01f);
}

TEST_F(Wheel, TheCentreDoesNotTurnTheWheelAndLeavingItDoesNotJump) {
    // So near the centre a few pixels swing the direction widely, so those moves must not turn the
    // wheel.
    Down(kCentre + glm::vec2(0, kRadius));
    // Into the centre, round inside it, then out along the last direction.
    for (glm::vec2 inside : {glm::vec2(3, -3), glm::vec2(-3, 2), glm::vec2(2, 3)}) {
        Move(kCentre + inside);
        EXPECT_EQ(GameInput::wheelAngle, 0.0f);
    }
    // The way out keeps the direction of the last inside point, about 34 degrees from the top. The
    // result is still 0, so the inside moves must update the remembered direction even though they
    // add no turn.
    Move(kCentre + glm::vec2(2, 3) * 50.0f);
    EXPECT_NEAR(GameInput::wheelAngle, 0.0f, 0.01f);
}

TEST_F(Wheel, AWheelThatIsNotInteractableDoesNotTurn) {
    wheel_->Interactable = false;
    Circle(5, 90);
    // The press is still tracked when the wheel may not turn, but the picture stays at the faded
    // alpha of a wheel at rest.
    EXPECT_TRUE(wheel_->isPressed());
    EXPECT_EQ(GameInput::wheelAngle, 0.0f);
    EXPECT_FLOAT_EQ(group_->alpha, 0.5f);
}

struct SpringCase {
    const char* name;
    float released;
    std::vector<float> frames;  // the angle on each frame after release
};

TEST_F(Wheel, SpringsBackFortyDegreesAFrame) {
    const SpringCase cases[] = {
        {"from 100", 100, {60, 20, 0}},
        {"from -100", -100, {-60, -20, 0}},
        {"from 30", 30, {0, 0}},
        {"from full lock", 540, {500, 460, 420, 380, 340, 300, 260, 220, 180, 140, 100, 60, 20, 0}},
    };
    for (const SpringCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The angle is set directly, since a wheel nobody holds springs back wherever its angle
        // came from. From 30 the step is cut short, so the wheel stops at 0 and does not swing
        // over to -10.
        GameInput::wheelAngle = c.released;
        for (float expected : c.frames) {
            game_.Step();
            EXPECT_EQ(GameInput::wheelAngle, expected);
        }
        EXPECT_FLOAT_EQ(group_->alpha, 0.5f);
    }
}

TEST_F(Wheel, ThePictureCatchesUpAFrameAfterTheLastSmallStep) {
    GameInput::wheelAngle = 70.0f;
    game_.Step();
    EXPECT_LT(PictureOffFrom(-30.0f), 0.01f);
    // The angle goes from 30 to 0 here, but the picture keeps showing 30 for this frame. It needs
    // the next one to reach 0, so the frame after the last step must still update it.
    game_.Step();
    EXPECT_EQ(GameInput::wheelAngle, 0.0f);
    EXPECT_LT(PictureOffFrom(-30.0f), 0.01f);
    game_.Step();
    EXPECT_LT(PictureOffFrom(0.0f), 0.01f);
}

TEST_F(Wheel, ATapWithoutADragLetsGo) {
    for (Pointer pointer : {Pointer::Finger, Pointer::Mouse}) {
        SCOPED_TRACE(pointer == Pointer::Finger ? "finger" : "mouse");
        pointer_ = pointer;
        GameInput::wheelAngle = 100.0f;
        Down(OnCircle(30));
        EXPECT_TRUE(wheel_->isPressed());
        Up();
        EXPECT_FALSE(wheel_->isPressed());
        // The press did not move, so the angle was still 100 when released. The frame inside Up
        // takes off the first 40.
        EXPECT_EQ(GameInput::wheelAngle, 60.0f);
        game_.Step(2);
        EXPECT_EQ(GameInput::wheelAngle, 0.0f);
    }
}

TEST_F(Wheel, AWheelHiddenWhileHeldLetsGo) {
    Circle(5, 90);
    ASSERT_TRUE(wheel_->isPressed());
    // The pointer is lifted while the wheel is inactive, so the wheel cannot count on seeing that
    // release. Hiding must end the press, or the wheel would come back still held and never spring
    // to 0 from 90.
    wheel_->sceneObject().SetActive(false);
    Up();
    wheel_->sceneObject().SetActive(true);
    game_.Step(3);
    EXPECT_FALSE(wheel_->isPressed());
    EXPECT_EQ(GameInput::wheelAngle, 0.0f);
}

TEST_F(Wheel, TurnsAboutItsCentreAfterTheWindowIsResized) {
    InputFeed::SetScreenSize({1280, 720});
    game_.Step();
    // The middle of the new screen. A centre remembered from the 1920 x 1080 layout would give
    // other directions, and the turn would not come to 90.
    const glm::vec2 centre{640.0f, 360.0f};
    auto at = [&](float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        return centre + 100.0f * glm::vec2(std::sin(a), std::cos(a));
    };
    Down(at(5));
    for (int i = 1; i <= 9; ++i) Move(at(5 + 10.0f * static_cast<float>(i)));
    EXPECT_NEAR(GameInput::wheelAngle, 90.0f, 0.01f);
}

struct RoundingCase {
    float angle;
    float input;
    int wholeDegrees;
};

TEST_F(Wheel, ReadsAsAShareOfFullLockToThreeDecimalsWithHalvesToEven) {
    const RoundingCase cases[] = {
        {270.0f, 0.5f, 270}, {-270.0f, -0.5f, -270}, {540.0f, 1.0f, 540}, {-540.0f, -1.0f, -540},
        {180.0f, 0.333f, 180}, {0.27f, 0.0f, 0},  // 0.5 thousandths: halves go to the even 0
        {0.81f, 0.002f, 0},                        // 1.5 thousandths go to 2
        {-0.5f, -0.001f, -1},                     // whole degrees round down
        {10.9f, 0.02f, 10},
    };
    for (const RoundingCase& c : cases) {
        SCOPED_TRACE(c.angle);
        // No frame runs between this and the reads, as the spring would change the angle. For
        // example, 0.81 / 540 is 0.0015 and reads as 0.002, while -0.5 degrees gives -1 because
        // whole degrees are floored, not cut towards zero.
        GameInput::wheelAngle = c.angle;
        EXPECT_EQ(Setir::GetInput(), c.input);
        EXPECT_EQ(wheel_->GetAngle(), c.wholeDegrees);
    }
}

}  // namespace
}  // namespace ic::test
