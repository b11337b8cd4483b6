/*
 * Feeds key and gamepad state into InputFeed, runs a frame, and checks what the keys component
 * then wrote into the static GameInput hub, the transmission selector and the brake lamps. A
 * change in the feed reaches the hub only when a frame runs, so the tests step the game between
 * setting an input and reading the result. The base fixture puts the selector and the keys on one
 * panel, and a derived one adds a tagged car with lamps. Hub values persist from frame to frame,
 * which lets the tests tell a control that keeps writing from one that has let go.
 */
#include "driving/DesktopDrivingKeys.h"
#include "driving/DrivingFixture.h"
#include "driving/TransmissionManager.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "vehicle/VehicleLamp.h"

namespace ic::test {
namespace {

class Keys : public DrivingFixture {
protected:
    // The selector is handed over before the first step, so the keys component has it from its
    // first frame on.
    Keys() {
        SceneObject* panel = SceneObject::Create("ControlPanel");
        selector_ = panel->AddComponent<TransmissionManager>();
        keys_ = panel->AddComponent<DesktopDrivingKeys>();
        keys_->transmission = selector_;
        game_.Step();
    }

    // Sets the key and runs one frame so that the components see the change. The key stays down
    // through later steps until a second call lifts it, which is how the tests hold several keys
    // at once.
    void Hold(KeyCode key, bool down) {
        InputFeed::SetKey(key, down);
        game_.Step();
    }

    TransmissionManager* selector_ = nullptr;
    DesktopDrivingKeys* keys_ = nullptr;
};

// The hub fields are static, so a row can hold a plain pointer to the one its key should drive,
// and one loop can check them all.
struct KeyCase {
    KeyCode key;
    float* hub;
    float held;
};

TEST_F(Keys, EachKeyWritesTheHubWhileHeldAndZeroOnceWhenLetGo) {
    const KeyCase cases[] = {
        {KeyCode::UpArrow, &GameInput::accelAmount, 1.0f},
        {KeyCode::W, &GameInput::accelAmount, 1.0f},
        {KeyCode::DownArrow, &GameInput::brakeAmount, 1.0f},
        {KeyCode::S, &GameInput::brakeAmount, 1.0f},
        {KeyCode::LeftArrow, &GameInput::steerAmount, -1.0f},
        {KeyCode::A, &GameInput::steerAmount, -1.0f},
        {KeyCode::RightArrow, &GameInput::steerAmount, 1.0f},
        {KeyCode::D, &GameInput::steerAmount, 1.0f},
        {KeyCode::Space, &GameInput::handbrakeAmount, 1.0f},
        {KeyCode::JoystickButton0, &GameInput::handbrakeAmount, 1.0f},  // the pad's A
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        Hold(c.key, true);
        EXPECT_EQ(*c.hub, c.held);
        *c.hub = 0.3f;  // an on-screen control writes while the key is down
        // The key has not changed since the last frame, so getting the held value back here shows
        // that a held key writes again on later frames and not only when it goes down.
        game_.Step();
        EXPECT_EQ(*c.hub, c.held);
        Hold(c.key, false);
        EXPECT_EQ(*c.hub, 0.0f);
        // From now on the on-screen controls have the hub to themselves.
        *c.hub = 0.7f;
        // A component that wrote zero on frames without input would wipe out the 0.7 within these
        // three steps. The zero may be written only on the frame of release.
        game_.Step(3);
        EXPECT_EQ(*c.hub, 0.7f);
        *c.hub = 0.0f;
    }
}

// The flag tells the steering code to follow the hub instead of the wheel or the tilt sensor. It
// has to drop on release, and a throttle key must not raise it.
TEST_F(Keys, SteeringKeysClaimTheSteeringWhileHeld) {
    EXPECT_FALSE(GameInput::steerFromHub);
    Hold(KeyCode::A, true);
    EXPECT_TRUE(GameInput::steerFromHub);
    Hold(KeyCode::A, false);
    EXPECT_FALSE(GameInput::steerFromHub);
    Hold(KeyCode::UpArrow, true);
    EXPECT_FALSE(GameInput::steerFromHub);
}

// Left gives -1 and right gives 1, which cancel to 0. The claim must still stand, because a
// straight wheel held by two keys is different from no steering input at all.
TEST_F(Keys, BothSteeringKeysTogetherHoldTheWheelStraight) {
    Hold(KeyCode::LeftArrow, true);
    Hold(KeyCode::D, true);
    EXPECT_EQ(GameInput::steerAmount, 0.0f);
    EXPECT_TRUE(GameInput::steerFromHub);
}

TEST_F(Keys, RTogglesTheSelectorAndTheThrottleKeysDriveTheShownPedal) {
    // The selector changes on the press alone. If the release toggled too, these two calls would
    // end in drive again.
    Hold(KeyCode::R, true);
    Hold(KeyCode::R, false);
    EXPECT_TRUE(selector_->reverseSelected());
    Hold(KeyCode::W, true);
    EXPECT_EQ(GameInput::accelAmount, -1.0f);
    Hold(KeyCode::R, true);  // back to D with the key still down
    EXPECT_FALSE(selector_->reverseSelected());
    // Swapping the pedals zeroes the throttle, so the sign is read a frame later, when the held W
    // has written again. It goes from -1 in reverse to 1 in drive.
    game_.Step();
    EXPECT_EQ(GameInput::accelAmount, 1.0f);
}

TEST_F(Keys, TheGamepadDrivesTheSameHub) {
    InputFeed::SetGamepadCount(1);
    InputFeed::SetGamepadAxis(1, "right trigger", 0.6f);
    InputFeed::SetGamepadAxis(1, "left trigger", 0.4f);
    InputFeed::SetGamepadAxis(1, "left x", -0.5f);
    // Pad values reach the hub unscaled: a trigger at 0.6 gives 0.6, and a stick at -0.5 gives
    // -0.5 with nothing subtracted for the dead zone.
    game_.Step();
    EXPECT_FLOAT_EQ(GameInput::accelAmount, 0.6f);
    EXPECT_FLOAT_EQ(GameInput::brakeAmount, 0.4f);
    EXPECT_FLOAT_EQ(GameInput::steerAmount, -0.5f);
    EXPECT_TRUE(GameInput::steerFromHub);

    // A stick resting just off centre is no input: it lets go once and then leaves the hub alone.
    InputFeed::SetGamepadAxis(1, "left x", 0.1f);
    game_.Step();
    EXPECT_EQ(GameInput::steerAmount, 0.0f);
    EXPECT_FALSE(GameInput::steerFromHub);
    // The stick still rests at 0.1, yet the 0.8 written here has to survive the next frame.
    GameInput::VehicleSteer(0.8f);
    game_.Step();
    EXPECT_EQ(GameInput::steerAmount, 0.8f);

    // The keyboard and the pad at once: the stronger wins.
    InputFeed::SetKey(KeyCode::UpArrow, true);
    // The right trigger is still at 0.6 from above, so the hub must take the 1.0 of the key rather
    // than the trigger's value or a sum of 1.6.
    game_.Step();
    EXPECT_EQ(GameInput::accelAmount, 1.0f);

    InputFeed::SetGamepadButton(1, 3, true);
    game_.Step();
    EXPECT_TRUE(selector_->reverseSelected());
    // Button 3 is still down on this second frame. The throttle comes out as -1, so a held button
    // has toggled the selector once and not again.
    game_.Step();
    EXPECT_EQ(GameInput::accelAmount, -1.0f);
}

TEST_F(Keys, HidingTheControlsLetsGoOfEverythingHeld) {
    Hold(KeyCode::UpArrow, true);
    Hold(KeyCode::RightArrow, true);
    Hold(KeyCode::Space, true);
    // The checks follow without a step, so letting go must happen inside the deactivation itself.
    // A hidden component gets no later frame in which to do it.
    keys_->sceneObject().SetActive(false);
    EXPECT_EQ(GameInput::accelAmount, 0.0f);
    EXPECT_EQ(GameInput::steerAmount, 0.0f);
    EXPECT_EQ(GameInput::handbrakeAmount, 0.0f);
    EXPECT_FALSE(GameInput::steerFromHub);
    keys_->sceneObject().SetActive(true);
    game_.Step();
    EXPECT_EQ(GameInput::accelAmount, 1.0f);  // still held when shown again
}

// The driven car: its lamps, found by the tag as the game spawns it after the screen.
class BrakeLamps : public Keys {
protected:
    // The base constructor has already run a frame, so the keys component was at work before this
    // car existed. It therefore cannot rely on a lookup made once at its start.
    BrakeLamps() {
        SceneObject* car = SceneObject::Create("Car");
        car->SetTag("Player");
        lamp_ = car->AddComponent<VehicleLamp>();
        game_.Step();
    }

    VehicleLamp* lamp_ = nullptr;
};

struct BrakeCase {
    const char* name;
    // The lambdas capture nothing and so convert to plain function pointers. They only change the
    // feed, and the test runs the frame itself.
    void (*hold)(bool down);
};

TEST_F(BrakeLamps, EveryBrakeControlLightsThemWhileHeld) {
    const BrakeCase cases[] = {
        {"down arrow", [](bool down) { InputFeed::SetKey(KeyCode::DownArrow, down); }},
        {"S", [](bool down) { InputFeed::SetKey(KeyCode::S, down); }},
        {"left trigger", [](bool down) { InputFeed::SetGamepadAxis(1, "left trigger", down ? 0.3f : 0.0f); }},
    };
    InputFeed::SetGamepadCount(1);
    for (const BrakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.hold(true);
        game_.Step();
        EXPECT_TRUE(lamp_->isBraking);
        game_.Step(5);
        EXPECT_TRUE(lamp_->isBraking);
        c.hold(false);
        game_.Step();
        EXPECT_FALSE(lamp_->isBraking);
    }
}

TEST_F(BrakeLamps, TheKeysLeaveThePedalsLampsAloneWhileNothingIsHeld) {
    // The on-screen pedal lit them; the keys must not put them out every frame.
    lamp_->TombolRem();
    game_.Step(3);
    EXPECT_TRUE(lamp_->isBraking);
    // A trigger resting inside its dead zone is not braking either.
    InputFeed::SetGamepadCount(1);
    InputFeed::SetGamepadAxis(1, "left trigger", 0.02f);
    // The lamp is still lit from the first half. Putting it out by hand means it can be lit below
    // only if the resting trigger counts as braking.
    lamp_->TombolRemOff();
    game_.Step(3);
    EXPECT_FALSE(lamp_->isBraking);
}

TEST_F(BrakeLamps, HidingTheControlsWhileBrakingPutsThemOut) {
    Hold(KeyCode::S, true);
    // Without this check the test would also pass if the lamp had never come on.
    ASSERT_TRUE(lamp_->isBraking);
    keys_->sceneObject().SetActive(false);
    EXPECT_FALSE(lamp_->isBraking);
}

TEST_F(BrakeLamps, TheVehicleHandedOverWinsOverTheTaggedOne) {
    SceneObject* other = SceneObject::Create("OtherCar");
    auto* handed = other->AddComponent<VehicleLamp>();
    // Both cars are in the scene, and only the other one carries the "Player" tag. The vehicle
    // assigned here must be used before any search by tag.
    keys_->Player = other;
    Hold(KeyCode::DownArrow, true);
    EXPECT_TRUE(handed->isBraking);
    EXPECT_FALSE(lamp_->isBraking);
    Hold(KeyCode::DownArrow, false);
    EXPECT_FALSE(handed->isBraking);
}

TEST_F(BrakeLamps, ANewCarAfterTheOldOneIsGoneIsFoundAgain) {
    // Braking once makes the component find and use the first car's lamp, so the test covers a
    // lamp that was in use and then destroyed.
    Hold(KeyCode::S, true);
    Hold(KeyCode::S, false);
    Destroy(&lamp_->sceneObject());
    // This frame runs between the loss of the old car and the creation of the new one, so the
    // component has to get through it without a tagged car.
    game_.Step();
    SceneObject* next = SceneObject::Create("NextCar");
    next->SetTag("Player");
    auto* nextLamp = next->AddComponent<VehicleLamp>();
    Hold(KeyCode::S, true);
    EXPECT_TRUE(nextLamp->isBraking);
}

}  // namespace
}  // namespace ic::test
