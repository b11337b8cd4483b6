/*
 * Checks how VehicleLamp sorts a vehicle's meshes by name into head, rear, brake, reverse and turn
 * signal lists, and which layer and base colour they get. Discovery happens in the first game
 * step, so the tests change names, active flags or stale lists before stepping and read the lists
 * afterwards. LampRig supplies the meshes, including a trim piece that matches no lamp word.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/rig/LampRig.h"

namespace ic::test {
namespace {

// Unwraps the references so that a list can be compared with the rig's raw pointers. Order is
// kept, so the comparisons check sequence as well as membership.
std::vector<MeshRenderer*> Raw(const VehicleLamp::RendererList& list) {
    std::vector<MeshRenderer*> raw;
    for (const auto& r : list) raw.push_back(r.get());
    return raw;
}

using Lamps = std::vector<MeshRenderer*>;

TEST(LampDiscovery, SortsMeshesIntoTheSixListsByName) {
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    rig.lamp->HeadLamp.emplace_back(rig.trim);  // stale authoring data is dropped
    rig.rightRear->sceneObject().SetActive(false);
    game.Step();
    const VehicleLamp& lamp = *rig.lamp;
    EXPECT_EQ(Raw(lamp.HeadLamp), Lamps{rig.head});
    EXPECT_EQ(Raw(lamp.RearLamp), Lamps{rig.tail});
    // A tail mesh belongs to both the rear and the brake list, because it also brightens under
    // braking.
    EXPECT_EQ(Raw(lamp.BrakeLamp), (Lamps{rig.tail, rig.brake}));
    EXPECT_EQ(Raw(lamp.ReverseLamp), Lamps{rig.reverse});
    EXPECT_EQ(Raw(lamp.TurnSignalLeft), (Lamps{rig.leftFront, rig.leftRear}));
    EXPECT_EQ(Raw(lamp.TurnSignalRight), (Lamps{rig.rightFront, rig.rightRear})) << "inactive meshes count too";
}

TEST(LampDiscovery, LampMeshesMoveToTheLampLayerAndOthersStay) {
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    game.Step();
    for (MeshRenderer* lamp : {rig.head, rig.tail, rig.brake, rig.reverse, rig.leftFront, rig.rightRear}) {
        EXPECT_EQ(lamp->sceneObject().layer(), VehicleLamp::lampLayer) << lamp->sceneObject().name();
    }
    EXPECT_EQ(rig.trim->sceneObject().layer(), 0);
}

// Names with two lamp words take the colour of the one tested first: "HeadLampTurnSignal" gets the
// head colour. Matching is case sensitive, so "Headlamp" matches nothing and falls back to black.
TEST(LampDiscovery, TheFirstMatchingWordDecides) {
    struct Case {
        const char* name;
        Color base;
    };
    const Case cases[] = {
        {"HeadLampTurnSignal", {1.0f, 0.95f, 0.85f, 1.0f}},
        {"RearLamp_BrakeLamp", {0.6f, 0.05f, 0.05f, 1.0f}},
        {"BrakeLampCentre", {0.8f, 0.05f, 0.05f, 1.0f}},
        {"TurnSignalMirror", {1.0f, 0.6f, 0.0f, 1.0f}},
        {"ReverseLamp", {0.7f, 0.7f, 0.7f, 1.0f}},
        {"Headlamp", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(VehicleLamp::BaseColorFor(c.name), c.base) << c.name;

    HeadlessGame game;
    LampRig rig = LampRig::Make();
    // Renamed before the step, since discovery reads the name then. With both words in its name
    // the trim lands in both lists, after the regular lamps.
    rig.trim->sceneObject().SetName("RearLamp_BrakeLamp");
    game.Step();
    EXPECT_EQ(Raw(rig.lamp->RearLamp), (Lamps{rig.tail, rig.trim}));
    EXPECT_EQ(Raw(rig.lamp->BrakeLamp), (Lamps{rig.tail, rig.brake, rig.trim}));
}

TEST(LampDiscovery, ABrakeOnlyMeshStaysDarkWithTheLampsOn) {
    HeadlessGame game;
    LampRig rig = LampRig::Make();
    game.Step();
    rig.lamp->TombolLampu();
    game.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(FactorOf(*rig.brake), 0.0f);
    EXPECT_GT(FactorOf(*rig.tail), 1.0f);
}

}  // namespace
}  // namespace ic::test
