/*
 * Drops rays and bodies onto triangle meshes and checks that they meet the surface the triangles
 * describe. MakeGrid builds the ground for several tests; the others hand small vertex lists to
 * SetMesh or share a render mesh, then query through Physics. A shape that was replaced or edited
 * is queried after a Step, while a new one is hit without any.
 */
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"

namespace ic::test {
namespace {

// A square grid of cells * cells quads (two triangles each) on the plane y = slope * x.
MeshCollider* MakeGrid(int cells, float spacing, float slope) {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    // Centres the grid on its object: 20 cells of spacing 2 give half = 20, so x and z run from
    // -20 to 20.
    const float half = static_cast<float>(cells) * spacing / 2;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float px = static_cast<float>(x) * spacing - half;
            vertices.emplace_back(px, slope * px, static_cast<float>(z) * spacing - half);
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // A row holds cells + 1 vertices, so c lies one row after a. The order a, c, b winds
            // each triangle so that its normal points up, towards rays from above.
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    }
    SceneObject* ground = SceneObject::Create("Road");
    auto* mesh = ground->AddComponent<MeshCollider>();
    mesh->SetMesh(std::move(vertices), std::move(indices));
    return mesh;
}

using MeshColliderTest = PhysicsTest;

TEST_F(MeshColliderTest, RaysMeetALargeTriangleMeshOnItsSurface) {
    MeshCollider* road = MakeGrid(224, 2, 0.1f);
    // 224 * 224 * 2 makes 100352 triangles. The grid spans -224 to 224 in x, so all three rays
    // below fall on it.
    ASSERT_GE(road->triangles.size() / 3, 100000u);
    for (float x : {-150.0f, 0.3f, 77.7f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 100, 13.1f}, {0, -1, 0}, hit)) << x;
        EXPECT_NEAR(hit.point.y, 0.1f * x, 1e-3f);
        EXPECT_NEAR(glm::dot(hit.normal, glm::normalize(glm::vec3(-0.1f, 1, 0))), 1, 1e-4f);
        EXPECT_EQ(hit.collider, road);
    }
}

// Warming a new scene makes large shapes one slice at a time; what it made is the ground rays meet.
TEST_F(MeshColliderTest, WarmingBuildsLargeShapesASliceAtATime) {
    constexpr int kCells = 70;  // more vertices than one slice takes
    static_assert((kCells + 1) * (kCells + 1) > static_cast<int>(PhysicsWorld::kWarmCostPerFrame));
    const float xs[] = {-500, 0, 500};
    for (float x : xs) MakeGrid(kCells, 2, 0)->transform().SetPosition({x, 0, 0});
    PhysicsWorld& world = FindOrAddSystem<PhysicsWorld>();
    // Counts the call that finishes too: false, false, true gives 3, one slice for each grid. The
    // bound of 10 ends the loop if warming never completes.
    int slices = 1;
    while (!world.Warm() && slices < 10) ++slices;
    EXPECT_EQ(slices, 3);
    EXPECT_TRUE(world.Warm());
    for (float x : xs) EXPECT_TRUE(Physics::Raycast({x + 1, 10, 1}, {0, -1, 0})) << x;
}

TEST_F(MeshColliderTest, ABoxComesToRestOnTheMesh) {
    MakeGrid(20, 2, 0);
    Rigidbody* crate = MakeBody("Crate", {1.3f, 3, -2.1f}, {1, 1, 1}, 10);
    // Three seconds, enough to fall 2.5 m and settle; a cube of side 1 then rests with its centre
    // at 0.5.
    Step(150);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.05f);
}

TEST_F(MeshColliderTest, TrianglesWithIndicesOutsideTheVertexListAreLeftOut) {
    SceneObject* o = SceneObject::Create("Patch");
    auto* mesh = o->AddComponent<MeshCollider>();
    // Four vertices allow indices 0 to 3, so 2, 1, 7 is dropped, and the last 1 has no partners to
    // form a triangle. What remains covers the half where x + z <= 0, which holds (-0.5, -0.5) but
    // not (0.9, 0.9).
    mesh->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}}, {0, 1, 2, 2, 1, 7, 1});
    EXPECT_TRUE(Physics::Raycast({-0.5f, 1, -0.5f}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({0.9f, 1, 0.9f}, {0, -1, 0}));
    mesh->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}}, {0, 1, 2, 2, 1, 3});
    Step();
    EXPECT_TRUE(Physics::Raycast({0.9f, 1, 0.9f}, {0, -1, 0}));
}

TEST_F(MeshColliderTest, ASharedRenderMeshIsTheShapeAndItsEditsMoveTheSurface) {
    auto plane = Mesh::Create("Ground");
    plane->SetVertices({{-5, 0, -5}, {-5, 0, 5}, {5, 0, -5}, {5, 0, 5}});
    plane->SetTriangles({0, 1, 2, 2, 1, 3});
    SceneObject* o = SceneObject::Create("Ground");
    auto* collider = o->AddComponent<MeshCollider>();
    collider->SetSharedMesh(plane);
    EXPECT_TRUE(collider->vertices.empty()) << "the shape is not copied into the saved lists";
    EXPECT_EQ(collider->shapeTriangles(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    // Sinking the ground (as a river trench is cut) sinks what the wheels meet.
    plane->SetVertices({{-5, -3, -5}, {-5, -3, 5}, {5, -3, -5}, {5, -3, 5}});
    // The collider is not told of the edit; one step is enough for it to take up the mesh's new
    // vertices.
    Step();
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, -3.0f, 1e-4f);
}

TEST_F(MeshColliderTest, AConcaveMeshCannotMoveWithASimulatedBody) {
    MakeGrid(4, 1, 0);
    SceneObject* o = SceneObject::Create("Debris");
    o->transform().SetPosition({0, 5, 0});
    o->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2});
    o->AddComponent<Rigidbody>();
    Step();
    // Only the logged message is checked, not how the body moves.
    EXPECT_TRUE(log_.ContainsText("must be convex"));
}

TEST_F(MeshColliderTest, AConvexMeshGivesABodyItsHull) {
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    SceneObject* o = SceneObject::Create("Wedge");
    o->transform().SetPosition({0, 2, 0});
    auto* mesh = o->AddComponent<MeshCollider>();
    mesh->convex = true;
    // The triangle list is empty, so the hull has to come from the five points alone: a pyramid
    // whose base lies 0.5 below its origin, which is the height it rests at.
    mesh->SetMesh({{-1, -0.5f, -1}, {1, -0.5f, -1}, {-1, -0.5f, 1}, {1, -0.5f, 1}, {0, 0.5f, 0}}, {});
    auto* body = o->AddComponent<Rigidbody>();
    Step(150);
    EXPECT_NEAR(body->position().y, 0.5f, 0.06f);
}

}  // namespace
}  // namespace ic::test
