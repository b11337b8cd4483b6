/*
 * Builds a terrain strip with TerrainTool and checks the scene objects that come out: ground,
 * river water, river end walls and background walls, with their vertices, normals, materials and
 * colliders. Every test starts from a fixture whose tool already has grass and water materials,
 * while the wall material stays unset until a test supplies it. The usual path is to set public
 * fields on the tool, call Generate and then look up the results by path, such as
 * Terrain/GrassMesh. Two tests also step the engine and cast rays down, to prove that the
 * collision surface matches the mesh.
 */
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "world/TerrainTool.h"

namespace ic::test {
namespace {

class TerrainStrip : public EngineFixture {
protected:
    // The materials below have default member initializers, which run before this body, so grass_
    // and water_ already exist when they are handed to the tool.
    TerrainStrip() {
        tool_ = SceneObject::Create("Ground")->AddComponent<TerrainTool>();
        tool_->GrassMaterial.Set(grass_);
        tool_->WaterMaterial.Set(water_);
    }

    // The path is relative to the tool's own transform, so this returns null for folders that were
    // built under another parent.
    SceneObject* Built(const std::string& path) const {
        Transform* t = tool_->transform().Find(path);
        return t ? &t->sceneObject() : nullptr;
    }
    // The object must carry a MeshFilter with a mesh, because both are dereferenced directly.
    static const Mesh& MeshOf(const SceneObject& o) { return *o.GetComponent<MeshFilter>()->sharedMesh(); }
    // A missing folder and a folder without children both give an empty set. Being a set, the
    // result also hides sibling order and duplicate names; the rebuild test lists children in a
    // vector for that reason.
    std::set<std::string> Names(const std::string& folder) const {
        std::set<std::string> names;
        if (Transform* t = tool_->transform().Find(folder)) {
            for (Transform* c : t->children()) names.insert(c->name());
        }
        return names;
    }
    void WithWalls() {
        tool_->BackgroundMaterial.Set(wall_);
        tool_->EnableBackgroundLeft = tool_->EnableBackgroundRight = true;
        tool_->EnableBackgroundTop = tool_->EnableBackgroundBottom = true;
    }

    TerrainTool* tool_ = nullptr;
    std::shared_ptr<Material> grass_ = Material::Create("Lit", "Grass");
    std::shared_ptr<Material> water_ = Material::Create("Lit", "Water");
    std::shared_ptr<Material> wall_ = Material::Create("Lit", "Wall");
};

// The default 1000 by 250 ground in cells of 25 gives 40 x 10 = 400 cells. Cells are loose,
// meaning neighbours share no vertices, so there are 400 x 4 = 1600 vertices and 400 x 2 = 800
// triangles.
TEST_F(TerrainStrip, TheDefaultStripIsFourHundredLooseCellsOnTheTerrainLayerThatCollide) {
    tool_->Generate();
    SceneObject* grass = Built("Terrain/GrassMesh");
    ASSERT_NE(grass, nullptr);
    const Mesh& mesh = MeshOf(*grass);
    // Compares addresses: the filter must hold the very mesh that grassMesh() returns, not an
    // equal copy.
    EXPECT_EQ(&mesh, tool_->grassMesh().get());
    EXPECT_EQ(mesh.vertexCount(), 1600);
    EXPECT_EQ(mesh.triangleCount(), 800);
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(mesh.indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(grass->layer(), Layers::Terrain);
    EXPECT_EQ(grass->GetComponent<MeshRenderer>()->sharedMaterial(), grass_);
    for (const glm::vec3& n : mesh.normals()) ASSERT_NEAR(n.y, 1, 1e-6f);
    EXPECT_EQ(grass->GetComponent<MeshCollider>()->shapeVertices(), mesh.vertices());
    EXPECT_EQ(Names("Background"), std::set<std::string>{}) << "no walls without a wall material";
}

// A size that is no multiple of 25 is rounded up to whole cells, and the extra goes to the far
// side. Length 260 needs 11 rows, so z starts at -260 / 2 = -130 and ends at -130 + 275 = 145,
// giving 40 x 11 = 440 cells. Width 1010 needs 41 columns and ends at x = 1025.
TEST_F(TerrainStrip, TheGroundCoversWholeCellsFromTheOriginAlongXAndFromMinusHalfTheLengthAlongZ) {
    struct SizeCase {
        float width, length;
        glm::vec3 min, max;
        int cells;
    };
    const SizeCase cases[] = {
        {1000, 250, {0, 0, -125}, {1000, 0, 125}, 400},
        {1000, 260, {0, 0, -130}, {1000, 0, 145}, 440},
        {1010, 250, {0, 0, -125}, {1025, 0, 125}, 410},
        {25, 25, {0, 0, -12.5f}, {25, 0, 12.5f}, 1},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.length));
        tool_->TerrainWidth = c.width;
        tool_->TerrainLength = c.length;
        tool_->Generate();
        // Fetched again on each pass, since Generate has just rebuilt the ground for the new size.
        const Mesh& mesh = *tool_->grassMesh();
        EXPECT_EQ(mesh.vertexCount(), 4 * c.cells);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh.bounds().min()[axis], c.min[axis], 1e-3f) << axis;
            EXPECT_NEAR(mesh.bounds().max()[axis], c.max[axis], 1e-3f) << axis;
        }
    }
}

TEST_F(TerrainStrip, TheRiverLowersOnlyCornersInsideItsBandAndTheColliderFollowsTheTrench) {
    tool_->EnableRiver = true;
    tool_->Generate();
    const Mesh& mesh = *tool_->grassMesh();
    // Corners are sorted by x into those below zero and those at or above it. An x found in both
    // sets would mean that the trench does not run the full length of the strip, hence the check
    // that 500 is absent from level.
    std::set<float> lowered, level;
    for (const glm::vec3& v : mesh.vertices()) {
        (v.y < 0 ? lowered : level).insert(v.x);
        if (v.y < 0) {
            EXPECT_FLOAT_EQ(v.y, -3);
        }
    }
    // The river is centred at x = 500 and its water is 90 wide, so the band reaches from 455 to
    // 545. Of the corners, spaced 25 apart, just 475, 500 and 525 fall inside; 450 and 550 stay
    // level and the cells between form the banks.
    EXPECT_EQ(lowered, (std::set<float>{475, 500, 525}));
    EXPECT_TRUE(level.contains(450));
    EXPECT_TRUE(level.contains(550));
    EXPECT_FALSE(level.contains(500));

    SceneObject* grass = Built("Terrain/GrassMesh");
    EXPECT_EQ(grass->GetComponent<MeshCollider>()->shapeVertices(), mesh.vertices());
    Step(3);
    struct Probe {
        float x, groundY;
    };
    // The probe at 480 lies between two lowered corners, so it reads the full depth of -3. The one
    // at 462.5 is halfway up the bank from 450 (height 0) to 475 (height -3), which gives -1.5.
    // The probes at 300 and 560 are on level ground.
    for (const Probe& p : {Probe{500, -3}, Probe{480, -3}, Probe{462.5f, -1.5f}, Probe{300, 0}, Probe{560, 0}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({p.x, 20, 10}, {0, -1, 0}, hit, 100, QueryFilter{LayerMask::Of(Layers::Terrain)}))
            << p.x;
        EXPECT_NEAR(hit.point.y, p.groundY, 1e-3f) << p.x;
        EXPECT_EQ(hit.collider->name(), "GrassMesh");
    }
}

TEST_F(TerrainStrip, TheRiverHasAWaterSurfaceWithoutColliderAndEndWallsFacingIn) {
    tool_->EnableRiver = true;
    tool_->Generate();
    SceneObject* water = Built("Terrain/RiverWater");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->GetComponent<MeshCollider>(), nullptr);
    EXPECT_EQ(water->GetComponent<MeshRenderer>()->sharedMaterial(), water_);
    // The surface sits at half the trench depth of 3, in the middle of the width of 1000.
    EXPECT_EQ(water->transform().localPosition(), glm::vec3(500, -1.5f, 0));
    // Measured after applying the object's matrix, so a size that comes from the transform's scale
    // counts as well as one built into the vertices.
    const Bounds surface = MeshOf(*water).bounds().Transformed(water->transform().localToWorldMatrix());
    EXPECT_NEAR(surface.size().x, 90, 1e-3f);
    EXPECT_NEAR(surface.size().z, 250, 1e-3f);
    EXPECT_NEAR(surface.size().y, 0, 1e-3f);

    struct CapCase {
        const char* name;
        float z, inward;
    };
    // The end walls stand 0.05 inside the ground's edges at z = 125 and z = -125. Each faces the
    // middle of the strip, so the one at positive z has normals along -z.
    for (const CapCase& c : {CapCase{"RiverCapTop", 124.95f, -1}, CapCase{"RiverCapBottom", -124.95f, 1}}) {
        SCOPED_TRACE(c.name);
        SceneObject* cap = Built(std::string("Background/") + c.name);
        ASSERT_NE(cap, nullptr);
        EXPECT_EQ(cap->transform().localPosition(), glm::vec3(500, -1.5f, c.z));
        const Mesh& mesh = MeshOf(*cap);
        EXPECT_NEAR(mesh.bounds().size().x, 90, 1e-4f);
        EXPECT_NEAR(mesh.bounds().size().y, 3, 1e-4f);
        for (const glm::vec3& n : mesh.normals()) EXPECT_NEAR(n.z, c.inward, 1e-6f);
        EXPECT_EQ(cap->GetComponent<MeshRenderer>()->sharedMaterial(), grass_) << "grass stands in for the wall";
        EXPECT_EQ(cap->GetComponent<MeshCollider>()->shapeVertices(), mesh.vertices());
    }
}

// A river end wall takes the background material, or grass if there is none. With both unset no
// end wall is built, yet the water surface still is.
TEST_F(TerrainStrip, EndWallsNeedAMaterialAndAFolder) {
    tool_->EnableRiver = true;
    tool_->GrassMaterial.Reset();
    tool_->Generate();
    EXPECT_EQ(Names("Background"), std::set<std::string>{});
    EXPECT_NE(Built("Terrain/RiverWater"), nullptr);

    tool_->BackgroundMaterial.Set(wall_);
    // Called directly after Generate, which shows that a cap can be added to an existing
    // Background folder once a material is available.
    tool_->CreateRiverCap("Extra", 10, 0, 4, true);
    EXPECT_EQ(Names("Background"), std::set<std::string>{"Extra"});
    EXPECT_EQ(Built("Background/Extra")->GetComponent<MeshRenderer>()->sharedMaterial(), wall_);
}

TEST_F(TerrainStrip, WallsStandOnTheChosenEdgesFacingTheGroundWithTheirTextureScale) {
    WithWalls();
    tool_->Generate();
    EXPECT_EQ(Names("Background"),
              (std::set<std::string>{"BackgroundBottom", "BackgroundTop", "BackgroundLeft", "BackgroundRight"}));

    // The left wall runs the 250 length in steps of 25, which makes 11 points. Each point adds a
    // bottom vertex at y = -1 and then a top one at y = 7, hence 22 vertices, with the pair for
    // point k at indices 2k and 2k + 1.
    const Mesh& left = MeshOf(*Built("Background/BackgroundLeft"));
    ASSERT_EQ(left.vertexCount(), 22);
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        const float z = -125 + 25 * static_cast<float>(k);
        EXPECT_EQ(left.vertices()[2 * k], glm::vec3(0, -1, z));
        EXPECT_EQ(left.vertices()[2 * k + 1], glm::vec3(0, 7, z));
        // The horizontal texture coordinate is the distance along the wall divided by 50. For k =
        // 3 that is 75 / 50 = 1.5, so the texture repeats every second cell.
        EXPECT_FLOAT_EQ(left.uv()[2 * k].x, 25 * static_cast<float>(k) / 50);
        EXPECT_EQ(left.uv()[2 * k + 1].y, 1);
    }
    // Eleven points enclose 10 quads of two triangles each.
    EXPECT_EQ(left.triangleCount(), 20);

    struct WallCase {
        const char* name;
        glm::vec3 inward;
        int points;
    };
    // The side walls follow the length (250 / 25 + 1 = 11 points), the top and bottom ones the
    // width (1000 / 25 + 1 = 41 points).
    const WallCase cases[] = {{"BackgroundLeft", {1, 0, 0}, 11},
                              {"BackgroundRight", {-1, 0, 0}, 11},
                              {"BackgroundBottom", {0, 0, 1}, 41},
                              {"BackgroundTop", {0, 0, -1}, 41}};
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* wall = Built(std::string("Background/") + c.name);
        const Mesh& mesh = MeshOf(*wall);
        EXPECT_EQ(mesh.vertexCount(), 2 * c.points);
        // Both vectors have unit length, so a dot product of 1 means the normal points exactly
        // inward; a flipped winding would give -1.
        for (const glm::vec3& n : mesh.normals()) ASSERT_NEAR(glm::dot(n, c.inward), 1, 1e-5f);
        EXPECT_EQ(wall->GetComponent<MeshRenderer>()->sharedMaterial(), wall_);
        EXPECT_EQ(wall->GetComponent<MeshCollider>()->shapeVertices(), mesh.vertices());
    }
}

// BackgroundUV.y is the wall length covered by one texture repeat and so acts as a divisor. At
// zero the coordinate has to stay 0 along the whole wall instead of becoming infinite or NaN.
TEST_F(TerrainStrip, AZeroWallLengthPerRepeatKeepsTheTextureStillAndSaysSo) {
    WithWalls();
    tool_->BackgroundUV = {1, 0};
    // Must exist before Generate runs, so that the message is logged while the capture is active.
    const LogCapture log;
    tool_->Generate();
    const Mesh& top = MeshOf(*Built("Background/BackgroundTop"));
    for (const glm::vec2& uv : top.uv()) ASSERT_EQ(uv.x, 0);
    EXPECT_TRUE(log.ContainsText("BackgroundUV.y")) << "the tool says why its walls look unscaled";
}

TEST_F(TerrainStrip, WallsFollowTheirSwitchesAndTheMasterSwitch) {
    tool_->BackgroundMaterial.Set(wall_);
    tool_->EnableBackgroundTop = true;
    tool_->Generate();
    EXPECT_EQ(Names("Background"), std::set<std::string>{"BackgroundTop"});
    // The top wall's own switch is still on here, so the empty result comes from the master
    // switch, and it also shows that the second Generate removed the wall built by the first.
    tool_->EnableBackground = false;
    tool_->Generate();
    EXPECT_EQ(Names("Background"), std::set<std::string>{});

    tool_->BuildStrip({{0, 0, 0}}, "Single", true);
    EXPECT_EQ(Names("Background"), std::set<std::string>{}) << "a strip needs two points";
}

TEST_F(TerrainStrip, RebuildingReplacesTheFoldersAndClearRemovesThem) {
    WithWalls();
    tool_->EnableRiver = true;
    tool_->Generate();
    tool_->Generate();
    std::vector<std::string> roots;
    for (Transform* c : tool_->transform().children()) roots.push_back(c->name());
    // Comparing a vector checks both order and count: a folder left over from the first Generate
    // would appear as an extra entry.
    EXPECT_EQ(roots, (std::vector<std::string>{"Terrain", "Background"}));
    EXPECT_EQ(tool_->terrainFolder(), tool_->transform().Find("Terrain"));

    tool_->Clear();
    EXPECT_EQ(tool_->transform().childCount(), 0);
    EXPECT_FALSE(tool_->grassMesh());
    // With the ground mesh gone the river has nothing to cut into, so the call must leave no
    // folder or water behind.
    tool_->GenerateRiver();
    EXPECT_EQ(tool_->transform().childCount(), 0) << "no river without ground";
}

TEST_F(TerrainStrip, EveryRendererTakesTheShadowSettings) {
    WithWalls();
    tool_->EnableRiver = true;
    struct ShadowCase {
        bool cast, receive;
    };
    // The two flags are opposite in both cases, so mixing up cast and receive would fail.
    for (const ShadowCase& c : {ShadowCase{false, true}, ShadowCase{true, false}}) {
        tool_->CastShadow = c.cast;
        tool_->ReceiveShadow = c.receive;
        tool_->Generate();
        const std::vector<MeshRenderer*> renderers = tool_->sceneObject().GetComponentsInChildren<MeshRenderer>();
        // One ground, one water surface, two river end walls and four background walls. The count
        // is still 8 on the second pass, because rebuilding replaces the old objects.
        EXPECT_EQ(renderers.size(), 8u);
        for (MeshRenderer* r : renderers) {
            EXPECT_EQ(r->shadowCastingMode, c.cast ? ShadowCastingMode::On : ShadowCastingMode::Off) << r->name();
            EXPECT_EQ(r->receiveShadows, c.receive) << r->name();
        }
    }
}

TEST_F(TerrainStrip, TheSharedAuthoringRootTakesTheFoldersWhenSet) {
    SceneObject* authoring = SceneObject::Create("Authoring");
    TerrainTool::GlobalParentTarget = &authoring->transform();
    tool_->Generate();
    EXPECT_EQ(tool_->transform().childCount(), 0);
    EXPECT_NE(authoring->transform().Find("Terrain/GrassMesh"), nullptr);
    // The Background folder exists even though no wall material is set and no wall was built.
    EXPECT_NE(authoring->transform().Find("Background"), nullptr);
}

TEST_F(TerrainStrip, CreateStripBuildsAStripWithRiverAndWallsUnderItsOwnObject) {
    TerrainTool::StripRecipe recipe;
    recipe.size = {500, 100};
    recipe.river = true;
    recipe.wallTop = true;
    recipe.grass = grass_;
    recipe.water = water_;
    recipe.background = wall_;
    SceneObject* parent = SceneObject::Create("World");
    parent->transform().SetPosition({0, 2, 1000});
    TerrainTool* strip = TerrainTool::CreateStrip(parent->transform(), recipe);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->transform().parent(), &parent->transform());
    // Size 500 by 100 gives 20 x 4 cells with four vertices each, 320 in all.
    EXPECT_EQ(strip->grassMesh()->vertexCount(), 4 * 4 * 20);
    Transform* background = strip->transform().Find("Background");
    ASSERT_NE(background, nullptr);
    EXPECT_NE(background->Find("BackgroundTop"), nullptr);
    EXPECT_EQ(background->Find("BackgroundLeft"), nullptr);
    EXPECT_EQ(background->Find("RiverCapTop")->sceneObject().GetComponent<MeshRenderer>()->sharedMaterial(), wall_);
    Step(3);
    RaycastHit hit;
    // The river lies at half the width, x = 250, and the parent puts the strip's middle line at z
    // = 1000. The parent's height of 2 and the trench depth of 3 leave the ground at -1.
    ASSERT_TRUE(Physics::Raycast({250, 50, 1000}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2 - 3, 1e-3f) << "the trench, moved with the strip";
}

}  // namespace
}  // namespace ic::test
