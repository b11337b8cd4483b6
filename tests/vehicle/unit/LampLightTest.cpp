/*
 * Checks what the lamp controls do to the Light components and to the emission of the lamp meshes.
 * A table combines lamp switch, high beam, brake and reverse and gives the settled result for each
 * combination. Lights take their intensity as set, while mesh emission eases towards its target,
 * so most tests step for a second or more before measuring. The remaining tests cover releasing
 * the high beam, the easing curve, colours and a rig without lights.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/rig/LampRig.h"

namespace ic::test {
namespace {

// All controls default to off, so a table row names just those it switches on. The last row fills
// them by position, which makes the field order matter.
struct Controls {
    bool lampOn = false;
    bool highBeam = false;
    bool braking = false;
    bool reversing = false;
};

struct LightState {
    bool enabled;
    float intensity;  // looked at only while enabled
};

struct LampCase {
    const char* name;
    Controls controls;
    LightState head, rear, reverse;
    // Settled emission factors of the head, tail, brake-only and reversing meshes.
    float headMesh, tailMesh, brakeMesh, reverseMesh;
};

std::ostream& operator<<(std::ostream& out, const LampCase& c) { return out << c.name; }

// The rear light adds its sources: 30 for the lamps, 30 for the brake, 60 for both. The tail mesh
// does not add; braking replaces 1.4 with 2.0. High beam lights the head lamps at 600 even with
// the lamp switch off.
const LampCase kCases[] = {
    {"AllOff", {}, {false, 0}, {false, 0}, {false, 0}, 0.0f, 0.0f, 0.0f, 0.0f},
    {"LampsOn", {.lampOn = true}, {true, 300}, {true, 30}, {false, 0}, 1.3f, 1.4f, 0.0f, 0.0f},
    {"HighBeamWithLamps", {.lampOn = true, .highBeam = true}, {true, 600}, {true, 30}, {false, 0}, 5.0f, 1.4f, 0.0f,
     0.0f},
    {"HighBeamAlone", {.highBeam = true}, {true, 600}, {false, 0}, {false, 0}, 5.0f, 0.0f, 0.0f, 0.0f},
    {"BrakingLampsOff", {.braking = true}, {false, 0}, {true, 30}, {false, 0}, 0.0f, 2.0f, 2.0f, 0.0f},
    {"BrakingLampsOn", {.lampOn = true, .braking = true}, {true, 300}, {true, 60}, {false, 0}, 1.3f, 2.0f, 2.0f,
     0.0f},
    {"Reversing", {.reversing = true}, {false, 0}, {false, 0}, {true, 10}, 0.0f, 0.0f, 0.0f, 2.0f},
    {"Everything", {true, true, true, true}, {true, 600}, {true, 60}, {true, 10}, 5.0f, 2.0f, 2.0f, 2.0f},
};

// Intensity is compared only for a light expected to be on, so the zeros in the table's unlit
// entries are placeholders and not a requirement.
void ExpectLight(const Light& light, const LightState& want, const char* which) {
    EXPECT_EQ(light.enabled(), want.enabled) << which;
    if (want.enabled) {
        EXPECT_FLOAT_EQ(light.intensity, want.intensity) << which;
    }
}

class LampTable : public ::testing::TestWithParam<LampCase> {};

TEST_P(LampTable, LightsAndMeshesFollowTheControls) {
    const LampCase& c = GetParam();
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    game.Step();
    VehicleLamp& lamp = *rig.lamp;
    // TombolLampu is a toggle, so it is called just for rows that want the lamps on; SetHighBeam
    // takes the wanted state and can be called for all rows.
    if (c.controls.lampOn) lamp.TombolLampu();
    lamp.SetHighBeam(c.controls.highBeam);
    if (c.controls.braking) lamp.TombolRem();
    if (c.controls.reversing) lamp.TombolMundur();
    // At a sixth of the remaining distance per frame, 180 frames leave (5/6)^180 of the gap, far
    // below the 1e-4 tolerance.
    game.StepSeconds(3.0);

    ExpectLight(*rig.headLight, c.head, "head light");
    ExpectLight(*rig.rearLight, c.rear, "rear light");
    ExpectLight(*rig.reverseLight, c.reverse, "reversing light");
    EXPECT_NEAR(FactorOf(*rig.head), c.headMesh, 1e-4f);
    EXPECT_NEAR(FactorOf(*rig.tail), c.tailMesh, 1e-4f);
    EXPECT_NEAR(FactorOf(*rig.brake), c.brakeMesh, 1e-4f);
    EXPECT_NEAR(FactorOf(*rig.reverse), c.reverseMesh, 1e-4f);
    // A mesh no lamp name matches is never touched.
    EXPECT_FALSE(rig.trim->material()->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(EmissionOf(*rig.trim).ToVec4(), glm::vec4(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Controls, LampTable, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LampLights, ReleasingTheHighBeamGoesBackToWhatTheLampSwitchSays) {
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    game.Step();
    rig.lamp->TombolLampu();
    rig.lamp->SetHighBeam(true);
    game.StepSeconds(2.0);
    rig.lamp->SetHighBeam(false);
    game.StepSeconds(2.0);
    EXPECT_TRUE(rig.headLight->enabled());
    EXPECT_FLOAT_EQ(rig.headLight->intensity, 300.0f);
    EXPECT_NEAR(FactorOf(*rig.head), 1.3f, 1e-4f);

    // The second call toggles the lamps off again, so this time releasing the high beam must lead
    // to darkness and not back to 300.
    rig.lamp->TombolLampu();
    rig.lamp->SetHighBeam(true);
    game.StepSeconds(2.0);
    rig.lamp->SetHighBeam(false);
    game.StepSeconds(2.0);
    EXPECT_FALSE(rig.headLight->enabled());
    EXPECT_NEAR(FactorOf(*rig.head), 0.0f, 1e-4f);
}

TEST(LampLights, EmissionEasesOverSeveralFrames) {
    HeadlessGame game;  // 60 frames a second: a sixth of the way each frame
    LampRig rig = LampRig::Make();
    game.Step();
    rig.lamp->TombolMundur();
    game.Step();
    EXPECT_NEAR(FactorOf(*rig.reverse), 2.0f / 6.0f, 1e-4f);
    game.Step();
    // After two frames the remaining gap is 5/6 times 5/6, or 25/36, so the factor is 2 times
    // 11/36, about 0.611.
    EXPECT_NEAR(FactorOf(*rig.reverse), 2.0f * (1.0f - 25.0f / 36.0f), 1e-4f);
}

TEST(LampLights, TailMeshesBrakeInTheTailColourAndBrakeMeshesInTheirOwn) {
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    game.Step();
    rig.lamp->TombolRem();
    game.StepSeconds(3.0);
    // Emission is the base colour times the factor, alpha included. At the braking factor of 2 the
    // tail red of 0.6 gives 1.2, and the brake-only red of 0.8 gives 1.6.
    const Color tail = EmissionOf(*rig.tail);
    EXPECT_NEAR(tail.r, 1.2f, 1e-4f);
    EXPECT_NEAR(tail.g, 0.1f, 1e-4f);
    EXPECT_NEAR(tail.a, 2.0f, 1e-4f);
    const Color brake = EmissionOf(*rig.brake);
    EXPECT_NEAR(brake.r, 1.6f, 1e-4f);
    EXPECT_NEAR(brake.b, 0.1f, 1e-4f);
    EXPECT_TRUE(rig.tail->material()->IsKeywordEnabled("_EMISSION"));
}

// Without Light components the meshes must still glow, and nothing may be logged as a warning or
// an error.
TEST(LampLights, MissingLightsAreSkipped) {
    HeadlessGame game;
    LampRig rig = LampRig::Make({.lights = false});
    game.Step();
    rig.lamp->TombolLampu();
    rig.lamp->TombolRem();
    rig.lamp->TombolMundur();
    game.StepSeconds(1.0);
    EXPECT_NEAR(FactorOf(*rig.head), 1.3f, 1e-3f);
    EXPECT_EQ(game.Log().Count(LogLevel::Error) + game.Log().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace ic::test
