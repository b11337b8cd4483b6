/*
 * Checks that VehicleLamp answers the keyboard only while an enabled driving input component sits
 * on the same vehicle. A parameterised test presses the keys with that component absent, disabled
 * and enabled. The fixture below it keeps the component enabled and follows key sequences through
 * the signal, lamp, high beam and brake states.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/rig/LampRig.h"

namespace ic::test {
namespace {

// Stands in for the driving input component: the lamps look for it by type name.
class DrivingInputStandIn : public Component {
    // Registers the class under the name VehicleInput, which is what the lamps search for. With
    // another name here, the enabled case would look the same as having no driving input.
    IC_COMPONENT(VehicleInput)
};

enum class Driving { None, Disabled, Enabled };

// answers is the expected value of all the lamp flags at once, and it also decides whether one
// horn sound or none is expected.
struct KeyCase {
    const char* name;
    Driving driving;
    bool answers;
};

// googletest uses this to print the parameter in failure messages.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.name; }

class LampKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(LampKeys, AreReadOnlyWithAnEnabledDrivingInput) {
    const KeyCase& c = GetParam();
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    // None adds no component at all, while Disabled adds one and switches it off; both must leave
    // the keys dead.
    if (c.driving != Driving::None) {
        rig.root->AddComponent<DrivingInputStandIn>()->SetEnabled(c.driving == Driving::Enabled);
    }
    game.Step();
    game.Press(KeyCode::L);
    game.Press(KeyCode::Z);
    game.Press(KeyCode::H);
    // F and B are held rather than tapped, because high beam and braking follow the key's current
    // state and would be off again after a release.
    InputFeed::SetKey(KeyCode::F, true);
    InputFeed::SetKey(KeyCode::B, true);
    game.Step();
    const VehicleLamp& lamp = *rig.lamp;
    EXPECT_EQ(lamp.isLampOn, c.answers);
    EXPECT_EQ(lamp.isHazard, c.answers);
    EXPECT_EQ(lamp.isHighBeam, c.answers);
    EXPECT_EQ(lamp.isBraking, c.answers);
    EXPECT_EQ(SoundsOf(*rig.source, "horn"), c.answers ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(DrivingInput, LampKeys,
                         ::testing::Values(KeyCase{"NoDrivingInput", Driving::None, false},
                                           KeyCase{"DisabledDrivingInput", Driving::Disabled, false},
                                           KeyCase{"EnabledDrivingInput", Driving::Enabled, true}),
                         [](const auto& p) { return std::string(p.param.name); });

class LampKeysDriving : public ::testing::Test {
protected:
    LampKeysDriving() : rig_(LampRig::Make()) {
        rig_.root->AddComponent<DrivingInputStandIn>();
        game_.Step();
    }
    // Changes the key state and runs a frame, so the lamps have seen the new state when this
    // returns. The key stays as set until the next call.
    void Hold(KeyCode key, bool down) {
        InputFeed::SetKey(key, down);
        game_.Step();
    }

    // game_ is declared before rig_ and so is constructed first; the rig needs a running game.
    // Keep this order.
    HeadlessGame game_;
    LampRig rig_;
};

// One signal replaces another without an off press in between, and repeating the same key turns it
// off: Q, E, Z, Q leads from left to right to hazard to left, and the last Q ends dark.
TEST_F(LampKeysDriving, SignalKeysWorkLikeTheButtons) {
    VehicleLamp& lamp = *rig_.lamp;
    game_.Press(KeyCode::Q);
    EXPECT_TRUE(lamp.isKiri);
    game_.Press(KeyCode::E);
    EXPECT_FALSE(lamp.isKiri);
    EXPECT_TRUE(lamp.isKanan);
    game_.Press(KeyCode::Z);
    EXPECT_TRUE(lamp.isHazard);
    EXPECT_FALSE(lamp.isKanan);
    game_.Press(KeyCode::Q);
    EXPECT_TRUE(lamp.isKiri);
    EXPECT_FALSE(lamp.isHazard);
    game_.Press(KeyCode::Q);
    EXPECT_FALSE(lamp.isKiri);
}

TEST_F(LampKeysDriving, LampKeyTogglesAndHighBeamFollowsTheKey) {
    VehicleLamp& lamp = *rig_.lamp;
    game_.Press(KeyCode::L);
    EXPECT_TRUE(lamp.isLampOn);
    Hold(KeyCode::F, true);
    game_.Step(5);
    EXPECT_TRUE(lamp.isHighBeam);
    Hold(KeyCode::F, false);
    EXPECT_FALSE(lamp.isHighBeam);
    EXPECT_TRUE(lamp.isLampOn);
    game_.Press(KeyCode::L);
    EXPECT_FALSE(lamp.isLampOn);
}

// Held for a second, about 60 frames, the key must produce a single sound, so the sound belongs to
// the change of state and not to the frames it lasts.
TEST_F(LampKeysDriving, HoldingBKeepsTheBrakeLampsLitWithOneSound) {
    Hold(KeyCode::B, true);
    game_.StepSeconds(1.0);
    EXPECT_TRUE(rig_.lamp->isBraking);
    EXPECT_NEAR(FactorOf(*rig_.brake), VehicleLamp::brakeLampMeshInt, 1e-3f);
    EXPECT_EQ(SoundsOf(*rig_.source, "brake"), 1);
    Hold(KeyCode::B, false);
    EXPECT_FALSE(rig_.lamp->isBraking);
    game_.StepSeconds(1.0);
    EXPECT_NEAR(FactorOf(*rig_.brake), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace ic::test
