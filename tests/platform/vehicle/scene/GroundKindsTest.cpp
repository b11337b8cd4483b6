#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestTrack.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Primitives.h"
#include "platform/vehicle/VehicleController.h"

namespace ic::test {
namespace {

// Flat ground whose top is y = 0, as each kind of collider makes it.
struct Ground {
    const char* name;
    std::function<void(SceneObject&)> make;
};

void SizedBox(SceneObject& g, const glm::vec3& size) {
    g.transform().SetPosition({0, -size.y / 2, 0});
    g.AddComponent<BoxCollider>()->size = size;
}

// A unit cube stretched by its transform, as the world's solids are built.
void ScaledCube(SceneObject& g, const glm::vec3& scale) {
    g.transform().SetPosition({0, -scale.y / 2, 0});
    g.transform().SetLocalScale(scale);
    g.AddComponent<BoxCollider>();
}

void MeshGround(SceneObject& g, int cells) {
    g.AddComponent<MeshCollider>()->SetSharedMesh(Primitives::Plane(800, 800, cells));
}

const std::vector<Ground>& Grounds() {
    static const std::vector<Ground> grounds{
        {"fine mesh", [](SceneObject& g) { MeshGround(g, 80); }},
        {"two-triangle plane", [](SceneObject& g) { MeshGround(g, 1); }},
        {"box 800 x 1 x 800", [](SceneObject& g) { SizedBox(g, {800, 1, 800}); }},
        {"thick box 800 x 40 x 800", [](SceneObject& g) { SizedBox(g, {800, 40, 800}); }},
        {"thin box 800 x 0.05 x 800", [](SceneObject& g) { SizedBox(g, {800, 0.05f, 800}); }},
        {"slab 800 x 0.2 x 800", [](SceneObject& g) { SizedBox(g, {800, 0.2f, 800}); }},
        {"box 20 km x 1 x 20 km", [](SceneObject& g) { SizedBox(g, {20000, 1, 20000}); }},
        {"unit cube scaled to 800 x 2 x 800", [](SceneObject& g) { ScaledCube(g, {800, 2, 800}); }},
    };
    return grounds;
}

// The test car settled for two seconds, then held at full throttle for five.
class GroundKindsTest : public TestTrack, public ::testing::WithParamInterface<size_t> {};

TEST_P(GroundKindsTest, ACarRestsOnTheTopAndPullsAwayAsOnAnyOtherGround) {
    const Ground& ground = Grounds()[GetParam()];
    SCOPED_TRACE(ground.name);
    SceneObject* g = SceneObject::Create(ground.name);
    g->SetLayer(Layers::Road);
    ground.make(*g);
    VehicleController* car = SpawnCar({0, 0, -300});
    Drive(*car, {}, 2);
    const float ride = car->transform().position().y;
    Drive(*car, {0, 1, 0, 0}, 5);
    std::printf("%-34s rests %+.3f m, %.1f km/h after 5 s\n", ground.name, double(ride), double(car->speedKmh()));
    // Spawned with its wheels' bottoms on the ground, it settles onto its springs by a few centimetres.
    EXPECT_NEAR(ride, 0.0f, 0.04f);
    EXPECT_GT(car->speedKmh(), 40);
}

INSTANTIATE_TEST_SUITE_P(Flat, GroundKindsTest, ::testing::Range<size_t>(0, Grounds().size()));

}  // namespace
}  // namespace ic::test
