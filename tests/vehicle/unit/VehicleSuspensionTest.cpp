/*
 * Builds a four-wheeled car in a headless game and checks where suspension settings put its wheels
 * and lamps, then checks the rolling angle of a wheel by itself. Make creates the car and its lamp
 * groups; Fit has to follow before Wheel is used, because the suspension pointer is null until
 * then. A stance comes either from fields set by hand and ApplySuspension, or from saved
 * preferences read during set-up. Positions are compared in local space, so the car's own place in
 * the world does not matter.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleRecipe.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleMod.h"
#include "vehicle/VehicleSuspension.h"
#include "vehicle/WheelRotation.h"

namespace ic::test {
namespace {

// A car whose colliders sit at x = -0.8 / 0.8, with lamp groups at 0.7 m.
struct Stand {
    SceneObject* car;
    SceneObject* lampFront;
    SceneObject* lampRear;
    VehicleSuspension* suspension;

    static Stand Make(int vehicleId) {
        VehicleRecipe recipe;
        recipe.track = 1.6f;
        SceneObject* car = BuildVehicle(recipe);
        // Set before Fit, since the set-up there picks the saved preferences by this ID.
        car->AddComponent<VehicleMod>()->VehicleID = vehicleId;
        SceneObject* front = SceneObject::Create("LampFront", &car->transform());
        SceneObject* rear = SceneObject::Create("LampRear", &car->transform());
        front->transform().SetLocalPosition({0, 0.7f, 2});
        rear->transform().SetLocalPosition({0, 0.7f, -2});
        return {car, front, rear, nullptr};
    }
    void Fit() {
        suspension = car->AddComponent<VehicleSuspension>();
        suspension->LampFront = lampFront;
        suspension->LampRear = lampRear;
        // What creation does for a template whose lamps are already set.
        suspension->SetupCarFirst();
    }
    Transform& Wheel(size_t i) const { return suspension->colliders[i]->transform(); }
};

float CamberOf(const Transform& wheel) {
    return glm::degrees(glm::roll(wheel.localRotation()));
}

TEST(VehicleSuspension, PlacesEachWheelFromItsBasePoseAndAnAgainChangesNothing) {
    HeadlessGame game;
    Stand stand = Stand::Make(1);
    stand.Fit();
    VehicleSuspension& s = *stand.suspension;
    ASSERT_EQ(s.colliders.size(), 4u);
    const float baseY = s.basePos[0].y;
    s.OffsetFront = 0.1f;
    s.OffsetRear = 0.05f;
    s.TravelFront = 0.04f;
    s.TravelRear = 0.02f;
    s.CamberFront = 3;
    s.CamberRear = -2;
    struct Case {
        size_t wheel;
        float x, dropped, camber;
    };
    // Half the 1.6 track is 0.8, and an offset pushes a wheel outwards: 0.8 + 0.1 = 0.9 in front,
    // 0.8 + 0.05 = 0.85 behind. Even indices are the left wheels at negative x, where the camber
    // changes sign, so a front camber of 3 reads -3 on wheel 0 and 3 on wheel 1.
    const Case cases[] = {{0, -0.9f, 0.04f, -3}, {1, 0.9f, 0.04f, 3}, {2, -0.85f, 0.02f, 2}, {3, 0.85f, 0.02f, -2}};
    for (int application = 1; application <= 2; ++application) {
        s.ApplySuspension();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "application " << application << ", wheel " << c.wheel);
            EXPECT_NEAR(stand.Wheel(c.wheel).localPosition().x, c.x, 1e-5f);
            EXPECT_NEAR(stand.Wheel(c.wheel).localPosition().y, baseY - c.dropped, 1e-5f);
            EXPECT_NEAR(CamberOf(stand.Wheel(c.wheel)), c.camber, 1e-3f);
        }
        // The lamps ride with the body: lowered by the travel once, not once per application.
        EXPECT_NEAR(stand.lampFront->transform().localPosition().y, 0.66f, 1e-5f);
        // 0.7 - 0.02 = 0.68 on both passes; lowering from the current height instead of the base
        // would give 0.66 on the second.
        EXPECT_NEAR(stand.lampRear->transform().localPosition().y, 0.68f, 1e-5f);
    }
    s.TravelFront = 0;
    s.ApplySuspension();
    EXPECT_NEAR(stand.lampFront->transform().localPosition().y, 0.7f, 1e-5f) << "back to the template height";
}

TEST(VehicleSuspension, TheSavedStanceOfThisVehicleAppliesWhenItIsCreated) {
    // Keys end in the vehicle ID, and "SetupWheel" with that ID switches the others on. If vehicle
    // 4 took its saved travel of 0.3, its front lamps would sit at 0.4 instead of 0.7.
    HeadlessGame game({.prefs = {{"SetupWheel3", 1}, {"TravelFront3", 0.05f}, {"OffsetRear3", 0.1f},
                                 {"TravelFront4", 0.3f}}});
    Stand saved = Stand::Make(3);
    saved.Fit();
    EXPECT_FLOAT_EQ(saved.suspension->TravelFront, 0.05f);
    EXPECT_FLOAT_EQ(saved.suspension->OffsetRear, 0.1f);
    EXPECT_NEAR(saved.Wheel(3).localPosition().x, 0.9f, 1e-5f);
    EXPECT_NEAR(saved.lampFront->transform().localPosition().y, 0.65f, 1e-5f);

    // Without "SetupWheel4" the template's stance stays, whatever else is saved.
    Stand plain = Stand::Make(4);
    plain.Fit();
    EXPECT_FLOAT_EQ(plain.suspension->TravelFront, 0.0f);
    EXPECT_NEAR(plain.lampFront->transform().localPosition().y, 0.7f, 1e-5f);
}

TEST(VehicleSuspension, AVehicleWithoutWheelsIsLeftAsItIs) {
    HeadlessGame game;
    SceneObject* box = SceneObject::Create("Box");
    // The box has neither colliders, lamps nor a VehicleMod, so applying a travel must cope with
    // finding nothing, and the ID falls back to -1.
    auto* suspension = box->AddComponent<VehicleSuspension>();
    suspension->TravelFront = 1;
    suspension->ApplySuspension();
    EXPECT_TRUE(suspension->colliders.empty());
    EXPECT_EQ(suspension->VehicleID(), -1);
}

TEST(WheelRotation, TurnsWithTheDistanceRolledAndNotAtAllWithoutARadius) {
    struct Case {
        float speed, radius, degrees;
    };
    // A radius of 0.5 gives a circumference of about 3.1416, so that speed held for one second is
    // one full turn, negative when rolling back. A zero or negative radius gives 0 rather than a
    // division by it.
    const Case cases[] = {{3.14159265f, 0.5f, 360.0f}, {-3.14159265f, 0.5f, -360.0f}, {5, 0, 0}, {5, -0.2f, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(WheelRotation::TurnDegrees(c.speed, c.radius, 1.0f), c.degrees, 1e-3f) << c.radius;
    }
}

}  // namespace
}  // namespace ic::test
