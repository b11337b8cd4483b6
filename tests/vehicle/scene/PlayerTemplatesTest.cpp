/*
 * Spawns the player vehicles named by PlayerVehicles and checks the assembled objects. The first
 * test ties list position, id and template together; the second loads each template into one
 * shared game and inspects parts, components, materials and mass. The third changes a vehicle's
 * look, destroys it and spawns it again, so that saved preferences are the link between the two
 * instances. A frame is stepped after each spawn before components are examined.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Layers.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "support/HeadlessGame.h"
#include "driving/VehicleInput.h"
#include "vehicle/PlayerVehicles.h"
#include "vehicle/VehicleGenerator.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/VehicleManager.h"
#include "vehicle/VehicleMod.h"
#include "vehicle/VehicleSuspension.h"
#include "vehicle/VehicleView.h"

namespace ic::test {
namespace {

// Places the instance at the origin with identity rotation. A template that fails to load gives
// nullptr, so callers assert on the result before using it; destroying the instance is also left
// to them.
SceneObject* Spawn(const PlayerVehicles::Entry& entry) {
    const SceneObject* templ = Templates::Get().Load(entry.templatePath);
    return templ ? Instantiate(*templ, {0, 0, 0}, glm::quat(1, 0, 0, 0)) : nullptr;
}

TEST(PlayerTemplates, TheListNamesEveryTemplateInVehicleIdOrder) {
    HeadlessGame game;
    const PlayerVehicles& list = PlayerVehicles::Get();
    ASSERT_FALSE(list.vehicles.empty());
    // The id doubles as the index, so the entry at position 2 must carry id 2; a gap, a duplicate
    // or a reordering fails here.
    for (size_t i = 0; i < list.vehicles.size(); ++i) {
        EXPECT_EQ(list.vehicles[i].id, static_cast<int>(i));
        EXPECT_FALSE(list.vehicles[i].displayName.empty());
        EXPECT_NE(Templates::Get().Load(list.vehicles[i].templatePath), nullptr) << list.vehicles[i].templatePath;
    }
}

TEST(PlayerTemplates, EachIsAssembledWithItsPartsComponentsAndOwnLooks) {
    HeadlessGame game;
    // Lives across the whole loop, because the check for shared body materials compares one
    // vehicle with those before it.
    std::set<const Material*> bodies;
    for (const PlayerVehicles::Entry& entry : PlayerVehicles::Get().vehicles) {
        SCOPED_TRACE(entry.templatePath);
        SceneObject* car = Spawn(entry);
        ASSERT_NE(car, nullptr);
        game.Step();
        EXPECT_EQ(car->tag(), "Player");
        for (const char* part : {"Body", "Glass", "Dashboard", "Shadow", "Mods", "WheelFL", "WheelRR", "CalliperFL",
                                 "CalliperRR", "DriverCam", "CenterView", "Steer", "Spion", "Driver"}) {
            EXPECT_NE(VehicleGenerator::FindChildByName(car->transform(), part), nullptr) << part;
        }
        // The loop above finds Mods by name from the car's transform; this lookup goes through
        // Transform::Find to pin where the container sits.
        EXPECT_NE(car->transform().Find("Mods"), nullptr) << "the mod container sits on the root";
        EXPECT_NE(car->GetComponent<VehicleInput>(), nullptr);
        EXPECT_NE(car->GetComponent<VehicleLamp>(), nullptr);
        EXPECT_NE(car->GetComponent<VehicleManager>(), nullptr);
        EXPECT_NE(car->GetComponent<VehicleSuspension>(), nullptr);
        EXPECT_NE(car->GetComponent<BoxCollider>(), nullptr);
        const auto* generator = car->GetComponent<VehicleGenerator>();
        ASSERT_NE(generator, nullptr);
        EXPECT_TRUE(generator->PlayerModel);

        const auto* mod = car->GetComponent<VehicleMod>();
        // An ASSERT leaves the whole test, so a vehicle without this component also ends the
        // checks for the vehicles after it. That is the price of dereferencing the pointer below.
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(mod->VehicleID, entry.id);
        EXPECT_TRUE(mod->HasAnyMods);
        EXPECT_GE(mod->AllModKeys().size(), 2u);
        ASSERT_TRUE(mod->materialBody);
        ASSERT_TRUE(mod->materialGlass);
        // Drops the first nine characters, the length of "Vehicles/", so "Vehicles/Bus" requires
        // "Bus" somewhere in the material's asset name. A path shorter than nine characters would
        // make substr throw.
        EXPECT_TRUE(mod->materialBody->assetName().find(entry.templatePath.substr(9)) != std::string::npos)
            << mod->materialBody->assetName();
        // insert reports false in second when the address is already in the set, which means an
        // earlier vehicle uses the same material object.
        EXPECT_TRUE(bodies.insert(mod->materialBody.get()).second) << "another vehicle shares this body material";
        for (const Ref<MeshRenderer>& body : mod->MeshBodyList) {
            EXPECT_EQ(body->sharedMaterial().get(), mod->materialBody.get()) << body->sceneObject().name();
        }

        // The generator's shadow rules.
        auto* shadow = VehicleGenerator::FindChildByName(car->transform(), "Shadow")->sceneObject().GetComponent<MeshRenderer>();
        EXPECT_EQ(shadow->shadowCastingMode, ShadowCastingMode::ShadowsOnly);
        auto* glass = VehicleGenerator::FindChildByName(car->transform(), "Glass")->sceneObject().GetComponent<MeshRenderer>();
        EXPECT_FALSE(glass->receiveShadows);

        // Mass from the vehicle's own figures, not one figure for every vehicle.
        const auto* view = car->GetComponent<VehicleView>();
        ASSERT_NE(view, nullptr);
        // This excludes exactly 8000, so a vehicle cannot be given that figure as its own mass
        // without changing the test.
        EXPECT_NE(view->bodyMass, 8000.0f);
        EXPECT_FLOAT_EQ(car->GetComponent<Rigidbody>()->mass, view->bodyMass);

        for (const Ref<MeshRenderer>& lamp : car->GetComponent<VehicleLamp>()->HeadLamp) {
            EXPECT_EQ(lamp->sceneObject().layer(), Layers::VehicleLamp);
        }
        DestroyImmediate(car);
    }
}

// The list is read before a HeadlessGame exists, then each vehicle gets a fresh game of its own.
TEST(PlayerTemplates, TheSavedLookOfEachVehicleComesBackAndStaysItsOwn) {
    for (const PlayerVehicles::Entry& entry : PlayerVehicles::Get().vehicles) {
        SCOPED_TRACE(entry.templatePath);
        HeadlessGame game;
        SceneObject* first = Spawn(entry);
        ASSERT_NE(first, nullptr);
        game.Step();
        auto* mod = first->GetComponent<VehicleMod>();
        ASSERT_TRUE(mod->HasAnyMods);
        // Picks the last mod group and variant 1, a choice that differs from variant 0; the
        // template must therefore offer variant 1 in that group.
        const std::string key = mod->AllModKeys().back();
        const int chosen = 1;
        ASSERT_NE(mod->FindVariant(key, chosen), nullptr) << key;
        Prefs::SetInt(mod->UnlockKey(key, chosen), 3);
        mod->ApplyVariant(key, chosen);
        // The channels are chosen to give whole bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and
        // 153, or 33, 66 and 99 in hex, hence the "#336699" expected below.
        mod->SetRimsColor(Color(0.2f, 0.4f, 0.6f, 1.0f), true);
        // The first car has to be gone before the second is spawned, so the look cannot be carried
        // over from a live object.
        DestroyImmediate(first);

        SceneObject* again = Spawn(entry);
        game.Step();
        auto* back = again->GetComponent<VehicleMod>();
        EXPECT_TRUE(back->FindVariant(key, chosen)->sceneObject().activeSelf());
        EXPECT_EQ(back->colorCode, "#336699");
        // Checks the neighbours of the chosen variant. A group may have fewer variants, so a null
        // result is skipped.
        for (const auto& variant : {0, 2}) {
            if (Transform* other = back->FindVariant(key, variant)) {
                EXPECT_FALSE(other->sceneObject().activeSelf());
            }
        }
        // Another vehicle id with the same groups keeps its defaults.
        EXPECT_FALSE(Prefs::HasKey(key + "_Selected_" + std::to_string(entry.id + 1)));
    }
}

}  // namespace
}  // namespace ic::test
