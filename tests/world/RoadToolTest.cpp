/*
 * Checks the geometry and the scene objects that a road build produces: vertex and triangle
 * counts, positions, texture coordinates, normals, materials, colliders and the terrain's noise.
 * Most tests set fields on a fresh tool, call Build with control points and read the parts from
 * the Mesh folder; the noise functions are also called directly, without a build. Mesh vertices
 * are relative to that folder, which sits behind the first point, so World converts them before
 * they are compared with scene positions. Many expected values depend on the tool's default widths
 * and scales and have to change along with those.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "world/RoadCenterLine.h"
#include "world/RoadTool.h"

namespace ic::test {
namespace {

// The parts of a full build with terrain. With generateTerrain off and no earlier terrain,
// TerrainMesh is absent and the walls are empty.
constexpr const char* kParts[] = {"RoadMesh_Dirt", "RoadMesh_Road", "TerrainMesh", "BackgroundLeft", "BackgroundRight"};

class RoadToolTest : public EngineFixture {
protected:
    // A tool on its own object under a fresh root, as the world generator sets one up.
    RoadTool& MakeTool() {
        root_ = SceneObject::Create("Road");
        return *SceneObject::Create("RoadTool", &root_->transform())->AddComponent<RoadTool>();
    }
    // Fields that shape the road must be set before this call, since it builds the meshes right
    // after adding the points.
    static void Build(RoadTool& tool, const std::vector<glm::vec3>& points) {
        for (const glm::vec3& p : points) tool.AddControlPoint(p);
        tool.ReloadNodesFromFolderTarget(true, false);
    }
    Transform& MeshFolder() const { return *root_->transform().Find("Mesh"); }
    SceneObject& Part(const std::string& name) const {
        Transform* part = MeshFolder().Find(name);
        EXPECT_NE(part, nullptr) << name;
        return part->sceneObject();
    }
    const Mesh& MeshOf(const std::string& name) const { return *Part(name).GetComponent<MeshFilter>()->sharedMesh(); }
    // A vertex of a built mesh in world space (the parts sit at the folder's origin).
    glm::vec3 World(const glm::vec3& vertex) const { return MeshFolder().TransformPoint(vertex); }

    SceneObject* root_ = nullptr;
};

// The default resampling step of 2 m turns 100 m into 50 intervals and 51 rows. A strip of one
// quad per interval has 50 * 2 = 100 triangles; the dirt has two such strips, one on each side of
// the asphalt, and the terrain six.
TEST_F(RoadToolTest, LevelRoadOfHundredMetresBuildsMeshesOfTheExpectedSize) {
    RoadTool& tool = MakeTool();
    Build(tool, {{0, 0, 0}, {0, 0, 100}});
    EXPECT_EQ(tool.GetSampledCenterLine().size(), 51u);
    EXPECT_NEAR(tool.roadLength, 100, 1e-3f);
    struct Case {
        const char* part;
        int vertices;
        int triangles;
    };
    // Rows of 4 dirt, 2 asphalt, 8 terrain and 2 wall vertices at each of the 51 points.
    for (const Case& c :
         {Case{"RoadMesh_Road", 102, 100}, Case{"RoadMesh_Dirt", 204, 200}, Case{"TerrainMesh", 408, 600},
          Case{"BackgroundLeft", 102, 100}, Case{"BackgroundRight", 102, 100}}) {
        EXPECT_EQ(MeshOf(c.part).vertexCount(), c.vertices) << c.part;
        EXPECT_EQ(MeshOf(c.part).triangleCount(), c.triangles) << c.part;
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(RoadToolTest, PartsAreNamedLayeredAndDressedAndCollideWithTheirOwnTriangles) {
    RoadTool& tool = MakeTool();
    auto road = Material::Create("Lit", "Asphalt");
    auto dirt = Material::Create("Lit", "Dirt");
    auto terrain = Material::Create("Lit", "Grass");
    auto wall = Material::Create("Lit", "Hills");
    tool.roadMaterial.Set(road);
    tool.dirtMaterial.Set(dirt);
    tool.terrainMaterial.Set(terrain);
    tool.backgroundMaterial.Set(wall);
    // Only the friction is set, so the second value of the dirt's surface is expected at 0, while
    // the terrain's surface is replaced as a whole.
    tool.dirtPhysicMaterial.friction = 0.35f;
    tool.terrainPhysicMaterial = {0.8f, 0.1f};
    Build(tool, {{0, 0, 0}, {40, 0, 60}, {40, 0, 150}});

    struct Case {
        const char* part;
        const char* mesh;
        int layer;
        std::shared_ptr<Material> material;
        PhysicMaterial surface;
        ShadowCastingMode shadows;
    };
    // The name of the mesh differs from that of the object that carries it, so both are listed.
    // The walls are the parts that cast shadows, and the asphalt and the walls have the default
    // surface.
    const Case cases[] = {
        {"RoadMesh_Dirt", "Road_DirtMesh", Layers::Terrain, dirt, {0.35f, 0}, ShadowCastingMode::Off},
        {"RoadMesh_Road", "Road_RoadMesh", Layers::Road, road, {}, ShadowCastingMode::Off},
        {"TerrainMesh", "TerrainSides", Layers::Terrain, terrain, {0.8f, 0.1f}, ShadowCastingMode::Off},
        {"BackgroundLeft", "BackgroundLeftMesh", Layers::Default, wall, {}, ShadowCastingMode::On},
        {"BackgroundRight", "BackgroundRightMesh", Layers::Default, wall, {}, ShadowCastingMode::On},
    };
    ASSERT_EQ(MeshFolder().childCount(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        SceneObject& part = Part(c.part);
        EXPECT_EQ(part.transform().localPosition(), glm::vec3(0, 0, 0));
        EXPECT_EQ(part.layer(), c.layer);
        const Mesh& mesh = MeshOf(c.part);
        EXPECT_EQ(mesh.name(), c.mesh);
        EXPECT_EQ(mesh.normals().size(), mesh.vertices().size());
        EXPECT_EQ(mesh.tangents().size(), mesh.vertices().size());
        const auto* renderer = part.GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sharedMaterial(), c.material);
        EXPECT_EQ(renderer->shadowCastingMode, c.shadows);
        EXPECT_TRUE(renderer->receiveShadows);
        EXPECT_FALSE(renderer->isStatic);
        const auto* collider = part.GetComponent<MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_FALSE(collider->convex);
        EXPECT_EQ(collider->material, c.surface);
        // The collider must hold the same vertices and triangles as the visible mesh, in the same
        // order, and not a convex hull. Its indices are signed, so the mesh's are converted for
        // the comparison.
        EXPECT_EQ(collider->shapeVertices(), mesh.vertices());
        const std::vector<uint32_t> triangles = mesh.triangles();
        EXPECT_EQ(collider->shapeTriangles(), std::vector<int>(triangles.begin(), triangles.end()));
    }
}

TEST_F(RoadToolTest, EveryBuiltMeshIndexesOnlyItsOwnVertices) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        void (*configure)(RoadTool&);
    };
    const Case cases[] = {
        {"defaults", {{0, 0, 0}, {0, 0, 100}}, [](RoadTool&) {}},
        {"winding and climbing", {{0, 0, 0}, {50, 8, 40}, {20, 14, 120}, {-60, 3, 160}}, [](RoadTool&) {}},
        {"no pads or shelves",
         {{0, 0, 0}, {30, 0, 90}},
         [](RoadTool& t) {
             // Changes both the row size and the width of the shelves, so index arithmetic that
             // assumed eight vertices per terrain row would go wrong here.
             t.backgroundEdgePad = false;
             t.flatPad = false;
         }},
        {"spline samples only", {{0, 0, 0}, {30, 0, 90}, {0, 0, 200}}, [](RoadTool& t) { t.splineResampleStep = 0; }},
        {"coarse spline", {{0, 0, 0}, {30, 0, 90}, {0, 0, 200}},
         [](RoadTool& t) {
             t.splineResampleStep = 0;
             // A count of 0 is taken as 2 samples per segment, so the three points give a spline
             // of only 5 samples.
             t.splineSamplesPerSegment = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoadTool& tool = MakeTool();
        // Has to come before Build, which already creates the meshes.
        c.configure(tool);
        Build(tool, c.points);
        for (const char* name : kParts) {
            const Mesh& mesh = MeshOf(name);
            const std::vector<uint32_t> triangles = mesh.triangles();
            EXPECT_GT(triangles.size(), 0u) << name;
            EXPECT_EQ(triangles.size() % 3, 0u) << name;
            // Guards above all the last row: a quad that reached for a row beyond it would point
            // past the end of the vertices.
            for (uint32_t index : triangles) ASSERT_LT(index, static_cast<uint32_t>(mesh.vertexCount())) << name;
        }
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(RoadToolTest, MeshesAreAnchoredTenMetresBehindTheFirstPoint) {
    RoadTool& tool = MakeTool();
    Build(tool, {{30, 4, -20}, {30, 4, 80}});
    // The road runs along +z from z = -20, so 10 m back along its direction is z = -30. Height and
    // x are those of the first point.
    EXPECT_EQ(MeshFolder().position(), glm::vec3(30, 4, -30));

    struct Case {
        const char* part;
        int vertex;
        glm::vec3 world;
    };
    // Half the asphalt is 5 wide, the dirt adds 0.5, the terrain 200 and the pad 8.
    const Case cases[] = {
        {"RoadMesh_Road", 0, {25, 4.2f, -20}},        {"RoadMesh_Road", 1, {35, 4.2f, -20}},
        {"RoadMesh_Dirt", 0, {24.5f, 4, -20}},        {"RoadMesh_Dirt", 3, {35.5f, 4, -20}},
        {"TerrainMesh", 0, {30 - 213.5f, 4, -20}},    {"TerrainMesh", 2, {30 - 11.5f, 4, -20}},
        {"TerrainMesh", 7, {30 + 213.5f, 4, -20}},    {"BackgroundLeft", 0, {30 - 213.5f, -1, -20}},
        {"BackgroundLeft", 1, {30 - 213.5f, 19, -20}}, {"BackgroundRight", 1, {30 + 213.5f, 19, -20}},
    };
    for (const Case& c : cases) {
        const glm::vec3 world = World(MeshOf(c.part).vertices()[static_cast<size_t>(c.vertex)]);
        EXPECT_NEAR(glm::distance(world, c.world), 0, 1e-3f) << c.part << " " << c.vertex;
    }
}

TEST_F(RoadToolTest, TexturesRunAcrossAndAlongAtTheirScales) {
    RoadTool& tool = MakeTool();
    // Without noise the wall's foot runs as far as the road does.
    tool.variationAmplitude = 0;
    tool.layer2Weight = 0;
    Build(tool, {{0, 0, 0}, {0, 0, 100}});
    struct Case {
        const char* part;
        int vertex;
        glm::vec2 uv;
    };
    // Row 25 lies 50 m along; the wall's vertex pairs start its rows.
    const Case cases[] = {
        {"RoadMesh_Road", 50, {0, 12.5f}},          {"RoadMesh_Road", 51, {1, 12.5f}},
        {"RoadMesh_Dirt", 100, {0, 5}},             {"RoadMesh_Dirt", 101, {0.05f, 5}},
        {"RoadMesh_Dirt", 102, {0, 5}},             {"RoadMesh_Dirt", 103, {0.05f, 5}},
        {"TerrainMesh", 200, {0, 0.25f}},           {"TerrainMesh", 201, {0.04f, 0.25f}},
        {"TerrainMesh", 202, {1.01f, 0.25f}},       {"TerrainMesh", 203, {1.04f, 0.25f}},
        {"TerrainMesh", 204, {1.04f, 0.25f}},       {"TerrainMesh", 205, {1.07f, 0.25f}},
        {"TerrainMesh", 206, {2.04f, 0.25f}},       {"TerrainMesh", 207, {2.08f, 0.25f}},
        {"BackgroundLeft", 50, {10, 0}},            {"BackgroundRight", 51, {10, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec2 uv = MeshOf(c.part).uv()[static_cast<size_t>(c.vertex)];
        EXPECT_NEAR(uv.x, c.uv.x, 1e-4f) << c.part << " " << c.vertex;
        EXPECT_NEAR(uv.y, c.uv.y, 1e-4f) << c.part << " " << c.vertex;
    }
}

TEST_F(RoadToolTest, SurfacesFaceUpAndWallsFaceTheRoad) {
    // Directions along +z, along -x and on a diagonal, since a winding order that only suits one
    // heading would turn faces over on another. They are level unit vectors, so the road is 150 m
    // long.
    for (const glm::vec3 direction : {glm::vec3(0, 0, 1), glm::vec3(-1, 0, 0), glm::normalize(glm::vec3(1, 0, -1))}) {
        SCOPED_TRACE(direction.x);
        RoadTool& tool = MakeTool();
        const glm::vec3 start(5, 2, 5);
        Build(tool, {start, start + direction * 150.0f});
        for (const char* name : {"RoadMesh_Road", "RoadMesh_Dirt"}) {
            for (const glm::vec3& n : MeshOf(name).normals()) ASSERT_GT(n.y, 0.3f) << name;
        }
        // The noisy edge can be steep where it eases in, but never overhangs.
        for (const glm::vec3& n : MeshOf("TerrainMesh").normals()) ASSERT_GT(n.y, 0) << "TerrainMesh";
        // The right-hand side of a level direction: for (0, 0, 1) it is (1, 0, 0), so the left
        // wall stands at negative distances.
        const glm::vec3 right(direction.z, 0, -direction.x);
        for (const char* name : {"BackgroundLeft", "BackgroundRight"}) {
            // The sign turns both sides into one check: times away, the distance from the road is
            // positive on either side, and a normal that points back at the road is negative.
            // Converting to std::string compares the text and not the pointers.
            const float away = name == std::string("BackgroundLeft") ? -1.0f : 1.0f;
            for (size_t i = 0; i < MeshOf(name).vertices().size(); ++i) {
                const glm::vec3 along = World(MeshOf(name).vertices()[i]) - start;
                ASSERT_GT(away * glm::dot(along, right), 200) << name << " stands on its own side";
                ASSERT_LT(away * glm::dot(MeshOf(name).normals()[i], right), -0.9f) << name;
            }
        }
    }
}

TEST_F(RoadToolTest, RaysFromAboveMeetEachSurfaceAtItsHeight) {
    RoadTool& tool = MakeTool();
    Build(tool, {{0, 0, 0}, {0, 0, 100}});
    Step(3);
    struct Case {
        float x;
        float z;
        float y;
        const char* part;
    };
    // The dirt falls from the asphalt's edge at x = 5, height 0.2, to the terrain at x = 5.5,
    // height 0, so halfway at 5.25 the ray meets it at 0.1. The shelf reaches from 5.5 to 11.5 and
    // stays level even at mid-road, where the noise acts. The points at z = 10 and z = 95 lie
    // within 30 m of an end, and x = -209 is on the pad beyond the outer edge at 205.5.
    const Case cases[] = {
        {0, 50, 0.2f, "RoadMesh_Road"},   {4.9f, 50, 0.2f, "RoadMesh_Road"},
        {5.25f, 50, 0.1f, "RoadMesh_Dirt"}, {-5.25f, 50, 0.1f, "RoadMesh_Dirt"},
        {8, 50, 0, "TerrainMesh"},         {-11, 50, 0, "TerrainMesh"},  // on the shelf
        {150, 10, 0, "TerrainMesh"},       {-209, 95, 0, "TerrainMesh"},  // level near the ends
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.x, 300, c.z}, {0, -1, 0}, hit)) << c.x << "," << c.z;
        EXPECT_NEAR(hit.point.y, c.y, 1e-3f) << c.x << "," << c.z;
        EXPECT_EQ(hit.collider->sceneObject().name(), c.part) << c.x << "," << c.z;
    }
}

TEST_F(RoadToolTest, TerrainIsLevelWithTheRoadNearBothEndsOnlyWithFlatEndcaps) {
    for (bool endcaps : {true, false}) {
        SCOPED_TRACE(endcaps);
        RoadTool& tool = MakeTool();
        tool.useFlatEndcaps = endcaps;
        Build(tool, {{0, 0, 0}, {0, 0, 300}});
        ASSERT_EQ(tool.terrainOuterLeft.size(), tool.terrainInnerLeft.size());
        float endRise = 0;
        float middleRise = 0;
        for (size_t i = 0; i < tool.terrainOuterLeft.size(); ++i) {
            // The road starts at the origin and runs along z, so z serves as the distance along
            // it.
            const float s = tool.terrainInnerLeft[i].z;
            // The rise is the height between the inner and the outer edge of a row, and the larger
            // of the two sides counts.
            const float rise = std::max(std::abs(tool.terrainOuterLeft[i].y - tool.terrainInnerLeft[i].y),
                                        std::abs(tool.terrainOuterRight[i].y - tool.terrainInnerRight[i].y));
            // The level stretches are the first and last 30 m of the 300 m road. The bounds stay
            // 0.1 m inside them, so that rounding cannot bring in a row where the noise begins.
            if (s < 29.9f || s > 270.1f) endRise = std::max(endRise, rise);
            if (s > 100 && s < 200) middleRise = std::max(middleRise, rise);
        }
        EXPECT_GT(middleRise, 1);
        if (endcaps) {
            // Exactly zero: within the level stretch the noise is multiplied by 0 and not merely
            // made small.
            EXPECT_EQ(endRise, 0);
        } else {
            EXPECT_GT(endRise, 1);
        }
    }
}

TEST_F(RoadToolTest, TerrainNoiseEasesInAfterTheLevelStretchAndOutBeforeTheOther) {
    RoadTool& tool = MakeTool();
    struct Case {
        float s;
        float factor;
    };
    // 30 m level, then 15 m of easing, at both ends of a 200 m road.
    for (const Case& c : {Case{0, 0}, Case{30, 0}, Case{37.5f, 0.5f}, Case{45, 1}, Case{100, 1}, Case{155, 1},
                          Case{162.5f, 0.5f}, Case{170, 0}, Case{200, 0}}) {
        EXPECT_NEAR(tool.EndcapFactor(c.s, 200), c.factor, 1e-5f) << c.s;
    }
    // Even the middle of a 50 m road is only 25 m from both ends, less than the 30 m of level
    // ground, so the terrain has no noise along its whole length.
    EXPECT_EQ(tool.EndcapFactor(25, 50), 0);  // too short to leave the level stretches
    tool.useFlatEndcaps = false;
    EXPECT_EQ(tool.EndcapFactor(0, 200), 1);

    bool sidesDiffer = false;
    for (float s = 0; s < 600; s += 7) {
        // The noise needs no built road. It must stay within the amplitude even with its second
        // layer mixed in, and the sign of the second argument must not matter: the side is chosen
        // by the flag alone.
        const float left = tool.TerrainYOffset(s, 200, true);
        ASSERT_LE(std::abs(left), tool.variationAmplitude) << s;
        EXPECT_EQ(tool.TerrainYOffset(s, -200, true), left) << s;
        // Equal heights at some distances are allowed, so one clear difference of more than 1
        // along the 600 m is enough.
        sidesDiffer = sidesDiffer || std::abs(left - tool.TerrainYOffset(s, 200, false)) > 1;
    }
    EXPECT_TRUE(sidesDiffer);
    // The amplitude scales the second layer as well, so at 0 nothing is left of the noise,
    // whatever weight that layer has.
    tool.variationAmplitude = 0;
    EXPECT_EQ(tool.TerrainYOffset(123, 200, false), 0);
}

TEST_F(RoadToolTest, ShelvesAndPadsWidenEachTerrainRow) {
    struct Case {
        bool edgePad;
        bool flatPad;
        size_t rowSize;
        float shelf;  // from the inner edge
        float pad;    // beyond the outer edge
    };
    // The pads add two vertices to a row, 8 instead of 6. Turning the shelves off leaves the row
    // size as it is and only brings their width to 0, so index arithmetic depends on the pads
    // alone.
    const Case cases[] = {
        {true, true, 8, 6, 8}, {true, false, 8, 0, 8}, {false, true, 6, 6, 0}, {false, false, 6, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.edgePad) + std::to_string(c.flatPad));
        RoadTool& tool = MakeTool();
        tool.backgroundEdgePad = c.edgePad;
        tool.flatPad = c.flatPad;
        Build(tool, {{0, 0, 0}, {0, 0, 100}});
        const Mesh& terrain = MeshOf("TerrainMesh");
        ASSERT_EQ(terrain.vertices().size(), 51 * c.rowSize);
        // Six quads a row with pads, four without (the asphalt's pair is left out), for 50 pairs of rows.
        EXPECT_EQ(static_cast<size_t>(terrain.triangleCount()), 50 * (c.rowSize - 2) * 2);

        const size_t row = 25 * c.rowSize;
        // With pads a row runs pad, outer, shelf, inner on the left and inner, shelf, outer, pad
        // on the right. Without them it starts at the outer vertex, so the offsets below are
        // counted from there.
        const size_t first = c.edgePad ? 1 : 0;  // the outer left vertex
        const auto& v = terrain.vertices();
        // Without shelves these vertices lie on the inner edge and their quads have no area.
        EXPECT_NEAR(glm::distance(v[row + first + 1], v[row + first + 2]), c.shelf, 1e-3f);
        EXPECT_NEAR(glm::distance(v[row + first + 3], v[row + first + 4]), c.shelf, 1e-3f);
        // The terrainBgOuter lines are where the walls stand. Without pads they coincide with the
        // terrain's outer edges, so the distance is 0.
        EXPECT_NEAR(glm::distance(tool.terrainBgOuterLeft[25], tool.terrainOuterLeft[25]), c.pad, 1e-3f);
        EXPECT_NEAR(glm::distance(tool.terrainBgOuterRight[25], tool.terrainOuterRight[25]), c.pad, 1e-3f);
        // The pad continues the outer edge at the same height, noise included, so its far side is
        // level with the edge.
        EXPECT_EQ(tool.terrainBgOuterLeft[25].y, tool.terrainOuterLeft[25].y);

    }
}

TEST_F(RoadToolTest, WallsWithoutANewTerrainStandOnTheLastTerrainEdges) {
    RoadTool& tool = MakeTool();
    tool.generateTerrain = false;
    Build(tool, {{0, 0, 0}, {0, 0, 100}});
    // The part is not created at all, whereas both walls still exist as objects with empty meshes,
    // because there are no terrain edges yet to stand on.
    EXPECT_EQ(MeshFolder().Find("TerrainMesh"), nullptr);
    EXPECT_EQ(MeshOf("BackgroundLeft").vertexCount(), 0);
    EXPECT_EQ(MeshOf("BackgroundRight").triangleCount(), 0);

    tool.generateTerrain = true;
    tool.GenerateRoad();
    // A copy, because the next build replaces the mesh it comes from.
    const std::vector<glm::vec3> before = MeshOf("BackgroundLeft").vertices();
    tool.generateTerrain = false;
    // With a new terrain this width would bring the walls in. Since none is built, they must stay
    // on the edges kept from the build before, which also shows that GenerateRoad does not empty
    // those lists as ClearMesh does.
    tool.terrainWidth = 50;
    tool.GenerateRoad();
    EXPECT_EQ(MeshOf("BackgroundLeft").vertices(), before);
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ic::test
