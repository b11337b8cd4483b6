/*
 * Builds small scenes of boxes and checks what rays, sphere casts and overlap queries report about
 * them. The physics engine is reached through the static functions of Physics, and a QueryFilter
 * narrows a query by layer, trigger policy or a body to ignore. Two parameterised suites run one
 * scene against a table of filters. Box sizes and positions are chosen so that the expected
 * distances follow from simple sums.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace ic::test {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, RaycastReportsPointNormalDistanceAndWhatWasHit) {
    BoxCollider* ground = MakeBox("Ground", {0, 0.5f, 0}, {4, 1, 4});
    RaycastHit hit;
    // The direction has length 2, yet the distance below is 4, from y = 5 to the box's top at y =
    // 1: distances are in world units, whatever the direction's length.
    ASSERT_TRUE(Physics::Raycast({1, 5, 0}, {0, -2, 0}, hit));
    EXPECT_NEAR(hit.point.x, 1, 1e-4f);
    EXPECT_NEAR(hit.point.y, 1, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
    EXPECT_EQ(hit.collider, ground);
    // A collider without a body reports no rigidbody, and its own transform as the one hit.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, &ground->transform());
    // The limit of 3.9 falls just short of the top, 4 away.
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, {0, -1, 0}, 3.9f));
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, {0, 1, 0}));
    // A direction of zero length is a miss, not an error.
    EXPECT_FALSE(Physics::Raycast({1, 5, 0}, {0, 0, 0}));
}

TEST_F(QueriesTest, RaysMeetLongFlatBoxesExactlyWhereverTheyFall) {
    struct Case {
        glm::vec3 centre, size;
    };
    // Ground boxes a car drives on: each top at y = 0.
    const Case cases[] = {{{0, -0.5f, 0}, {800, 1, 800}},         {{0, -0.025f, 0}, {800, 0.05f, 800}},
                          {{0, -0.1f, 0}, {800, 0.2f, 800}},      {{0, -0.5f, 0}, {20000, 1, 20000}},
                          {{2000, -20, 2000}, {800, 40, 800}}};
    for (const Case& c : cases) {
        BoxCollider* box = MakeBox("Ground", c.centre, c.size);
        Step();
        // Offsets from the box's centre, all inside the smallest half width of 400; the last comes
        // within 10 of an edge.
        for (const glm::vec2 at : {glm::vec2(0, 0), glm::vec2(3, 1), glm::vec2(150, 170), glm::vec2(-390, 300)}) {
            SCOPED_TRACE(testing::Message() << "box " << c.size.x << " x " << c.size.y << " at " << at.x << ", " << at.y);
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast({c.centre.x + at.x, 0.6f, c.centre.z + at.y}, {0, -1, 0}, hit, 1.0f));
            EXPECT_NEAR(hit.distance, 0.6f, 1e-4f);
            EXPECT_NEAR(hit.normal.y, 1, 1e-5f);
            EXPECT_EQ(hit.collider, box);
        }
        // The boxes overlap, so one left behind could be hit in place of the next case's box and
        // fail the collider check.
        DestroyImmediate(&box->sceneObject());
    }
}

TEST_F(QueriesTest, RaysStartingInsideAColliderDoNotSeeIt) {
    MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider* crate = MakeBox("Crate", {0, 1, 0}, {2, 2, 2});
    RaycastHit hit;
    // The crate's underside and the ground's top share y = 0, so the point alone could not tell
    // them apart; the collider check does.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, -1, 0}, hit));
    EXPECT_NE(hit.collider, crate);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
}

// One row of the layer table: a mask and the name of the box it should let the ray reach.
struct MaskCase {
    const char* name;
    LayerMask mask;
    const char* expected;  // nearest object hit, or "" for none
};

// Joins the physics fixture to the table, so each row runs as its own test with a new engine and
// scene.
class LayerMasks : public PhysicsTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(LayerMasks, DecideWhichCollidersARayCanHit) {
    // Stacked along the ray, nearest first.
    MakeBox("Hidden", {0, 6, 0}, {2, 1, 2}, Layers::IgnoreRaycast);
    MakeBox("Car", {0, 4, 0}, {2, 1, 2}, Layers::Traffic);
    MakeBox("Road", {0, 0, 0}, {2, 1, 2}, Layers::Road);
    RaycastHit hit;
    QueryFilter filter;
    filter.layerMask = GetParam().mask;
    const bool found = Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, filter);
    // A miss becomes the empty string, which matches the rows expecting nothing and keeps
    // hit.collider from being read when no collider was found.
    EXPECT_EQ(found ? hit.collider->name() : std::string(), GetParam().expected);
}

// The default layers leave out IgnoreRaycast, so the ray passes "Hidden" and stops at "Car". Masks
// that include that layer stop at "Hidden", the topmost box. The row's name becomes part of the
// test's name, so it may hold only characters GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerMasks,
    ::testing::Values(MaskCase{"Default", QueryFilter::kDefaultLayers, "Car"},
                      MaskCase{"Everything", LayerMask::Everything(), "Hidden"},
                      MaskCase{"RoadOnly", LayerMask::Of(Layers::Road), "Road"},
                      MaskCase{"ByName", LayerMask::GetMask({"Road", "Traffic"}), "Car"},
                      MaskCase{"Nothing", LayerMask::Nothing(), ""},
                      MaskCase{"EverythingButCars", ~LayerMask::Of(Layers::Traffic), "Hidden"}),
    [](const ::testing::TestParamInfo<MaskCase>& p) { return std::string(p.param.name); });

// One row of the trigger table: the global switch, the query's own policy and the box a downward
// ray should then meet first.
struct TriggerCase {
    const char* name;
    bool globalHitsTriggers;
    QueryTriggerInteraction policy;
    const char* expected;
};

class TriggerPolicy : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

// The trigger volume hangs above a solid floor, so a query that sees triggers stops at "Volume"
// and one that doesn't goes on to "Floor". The same filter is given to a ray, a sphere cast and an
// overlap, which must all agree.
TEST_P(TriggerPolicy, DecidesWhetherRaysSeeTriggerVolumes) {
    MakeBox("Volume", {0, 4, 0}, {2, 1, 2})->isTrigger = true;
    MakeBox("Floor", {0, 0, 0}, {2, 1, 2});
    Physics::SetQueriesHitTriggers(GetParam().globalHitsTriggers);
    QueryFilter filter;
    filter.triggers = GetParam().policy;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, filter));
    EXPECT_EQ(hit.collider->name(), GetParam().expected);
    RaycastHit swept;
    ASSERT_TRUE(Physics::SphereCast({0, 10, 0}, 0.3f, {0, -1, 0}, swept, Physics::kInfinity, filter));
    EXPECT_EQ(swept.collider->name(), GetParam().expected);
    // The sphere reaches down only to y = 3.8, far above the floor's top at 0.5, so the volume is
    // the one collider it can find.
    const auto inside = Physics::OverlapSphere({0, 4, 0}, 0.2f, filter);
    EXPECT_EQ(inside.size(), std::string(GetParam().expected) == "Volume" ? 1u : 0u);
}

// The two explicit policies are each paired with the opposite global setting, so they pass only if
// the query's policy overrides the switch.
INSTANTIATE_TEST_SUITE_P(
    Table, TriggerPolicy,
    ::testing::Values(TriggerCase{"GlobalOn", true, QueryTriggerInteraction::UseGlobal, "Volume"},
                      TriggerCase{"GlobalOff", false, QueryTriggerInteraction::UseGlobal, "Floor"},
                      TriggerCase{"Ignore", true, QueryTriggerInteraction::Ignore, "Floor"},
                      TriggerCase{"Collide", false, QueryTriggerInteraction::Collide, "Volume"}),
    [](const ::testing::TestParamInfo<TriggerCase>& p) { return std::string(p.param.name); });

TEST_F(QueriesTest, ABodyCanLeaveItsOwnCollidersOutOfACast) {
    MakeBox("Road", {0, -0.5f, 0}, {20, 1, 20});
    Rigidbody* car = MakeBody("Car", {0, 1, 0}, {2, 1, 4}, 1000, false);
    SceneObject* sensor = SceneObject::Create("Sensor", &car->transform());
    auto* volume = sensor->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    // Around the car's centre at y = 1 the sensor reaches up to 2.5, above the car's own top at
    // 1.5, so an unfiltered ray meets it first.
    volume->size = {3, 3, 6};
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, volume);
    QueryFilter self;
    // Ignoring the body must drop both its own box and the sensor on its child object.
    self.ignoreBody = car;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, Physics::kInfinity, self));
    EXPECT_EQ(hit.collider->name(), "Road");
    ASSERT_TRUE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit, Physics::kInfinity, self));
    EXPECT_EQ(hit.collider->name(), "Road");
    // A radius of 3 takes in the car, its sensor and the road, so a single result shows that both
    // of the car's colliders were left out.
    const auto around = Physics::OverlapSphere({0, 1, 0}, 3, self);
    ASSERT_EQ(around.size(), 1u);
    EXPECT_EQ(around[0]->name(), "Road");
}

TEST_F(QueriesTest, RaycastAllReportsEachColliderOnceNearestFirst) {
    MakeBox("Far", {0, 0, 0}, {2, 1, 2});
    MakeBox("Near", {0, 4, 0}, {2, 1, 2});
    // "Far" is made first but must come second: the order follows distance, 10 - 4.5 = 5.5 before
    // 10 - 0.5 = 9.5.
    const auto hits = Physics::RaycastAll({0, 10, 0}, {0, -1, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->name(), "Near");
    EXPECT_NEAR(hits[0].distance, 5.5f, 1e-4f);
    EXPECT_EQ(hits[1].collider->name(), "Far");
    EXPECT_NEAR(hits[1].distance, 9.5f, 1e-4f);
    EXPECT_TRUE(Physics::RaycastAll({0, 10, 0}, {0, -1, 0}, 5).empty());
}

TEST_F(QueriesTest, SphereCastTouchesTheFirstSurfaceInItsWayButNotWhatItStartsIn) {
    MakeBox("Floor", {0, 0.5f, 0}, {10, 1, 10});
    BoxCollider* around = MakeBox("Around", {0, 5, 0}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit));
    EXPECT_NE(hit.collider, around);
    // The distance is how far the sphere's centre travels: from y = 5 to 1.5, where its radius of
    // 0.5 touches the floor's top at 1.
    EXPECT_NEAR(hit.distance, 3.5f, 0.02f);
    EXPECT_NEAR(hit.point.y, 1, 0.02f);
    EXPECT_NEAR(hit.normal.y, 1, 0.01f);
}

TEST_F(QueriesTest, OverlapSphereFindsCollidersTouchingItOnTheMaskedLayers) {
    MakeBox("Car", {0, 0, 0}, {2, 1, 4}, Layers::Traffic);
    MakeBox("Player", {3, 0, 0}, {2, 1, 4}, Layers::Player);
    MakeBox("Faraway", {30, 0, 0}, {2, 1, 4}, Layers::Traffic);
    // Sorted because the test relies on no order among the results.
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    // The sphere covers x from 0.5 to 2.5, reaching the car, which ends at 1, and the player,
    // which starts at 2.
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1)), (std::vector<std::string>{"Car", "Player"}));
    QueryFilter traffic;
    traffic.layerMask = LayerMask::Of(Layers::Traffic);
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1, traffic)), (std::vector<std::string>{"Car"}));
    EXPECT_TRUE(Physics::CheckSphere({1.5f, 0, 0}, 1, traffic));
    EXPECT_FALSE(Physics::CheckSphere({15, 0, 0}, 5, traffic));
}

TEST_F(QueriesTest, EachPartOfABodyIsTestedOnItsOwnLayer) {
    SceneObject* root = SceneObject::Create("Truck");
    root->SetLayer(Layers::Traffic);
    root->AddComponent<BoxCollider>()->size = {2, 1, 2};
    SceneObject* roofRack = SceneObject::Create("Rack", &root->transform());
    roofRack->SetLayer(Layers::GPS);
    roofRack->transform().SetLocalPosition({0, 2, 0});
    roofRack->AddComponent<BoxCollider>();
    root->AddComponent<Rigidbody>()->useGravity = false;
    RaycastHit hit;
    QueryFilter filter;
    // The rack sits above the truck's box on the same body, so this ray reaches the truck only if
    // the rack's own layer is filtered out, not the layer of the body's object.
    filter.layerMask = LayerMask::Of(Layers::Traffic);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, filter));
    EXPECT_EQ(hit.collider->name(), "Truck");
    filter.layerMask = LayerMask::Of(Layers::GPS);
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, filter));
    EXPECT_EQ(hit.collider->name(), "Rack");
}

TEST_F(QueriesTest, DisabledCollidersAndChangedShapesAreSeenAtOnceOrAfterTheStep) {
    BoxCollider* box = MakeBox("Gate", {0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    box->SetEnabled(false);
    // No step is run before this query: disabling takes effect at once. The new size and the new
    // position below are checked only after a step.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    box->SetEnabled(true);
    box->size = {2, 6, 2};
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 3, 1e-4f);
    box->transform().SetPosition({0, 1, 0});
    Step();
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 4, 1e-4f);
}

TEST_F(QueriesTest, NothingIsFoundWithoutAPhysicsScene) {
    // No collider was made, so the queries must come back empty instead of failing.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 100).empty());
    EXPECT_TRUE(Physics::queriesHitTriggers());
}

}  // namespace
}  // namespace ic::test
