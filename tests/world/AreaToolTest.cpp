/*
 * Checks the tool that turns a list of corners into a drivable floor and a fence with gates, from
 * the triangulation up to saving it in a scene. The first tests call the static geometry and
 * naming helpers directly; the AreaTool fixture then works on a live tool, where corners are local
 * to the current area object. An area needs its Floor and Fence children before a mesh or fence
 * can go into them, and a fence is generated as pieces before it is combined into one mesh.
 * AddArea runs through all of this in one call, from world corners. The last test covers the mesh
 * merging by itself.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "platform/core/Maths.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/SceneWriter.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/AssetLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "support/EngineFixture.h"
#include "world/MeshCombine.h"
#include "world/POITool.h"

namespace ic::test {
namespace {

using Corners = std::vector<glm::vec3>;

// Twice the area is summed edge by edge, starting with the closing edge from the last corner to
// the first. For (0,0), (10,0), (10,10), (0,10) in x and z only two edges contribute, 100 each, so
// the result is 100; the reverse order gives -100. An empty list never enters the loop and gives
// 0.
float ShoelaceArea(const Corners& c) {
    float sum = 0;
    for (size_t prev = c.size() - 1, i = 0; i < c.size(); prev = i++) sum += c[prev].x * c[i].z - c[i].x * c[prev].z;
    return sum / 2;
}

// Positive when the triangle runs clockwise seen from above, i.e. its front faces up.
float UpwardArea(const Corners& c, int a, int b, int d) {
    // Only the y part of the cross product is used, so height differences between corners do not
    // change the result. Corners (0,0), (0,10), (10,10) in x and z give 100 / 2 = 50; swapping the
    // last two gives -50.
    const glm::vec3 ab = c[static_cast<size_t>(b)] - c[static_cast<size_t>(a)];
    const glm::vec3 ad = c[static_cast<size_t>(d)] - c[static_cast<size_t>(a)];
    return glm::cross(ab, ad).y / 2;
}

// The simple flag marks polygons whose edges do not cross. Those must be covered exactly, while
// crossing ones only have to give usable indices.
struct PolygonCase {
    const char* name;
    Corners corners;
    bool simple;
};

TEST(AreaTriangulator, EarClippingCoversSimplePolygonsFacingUpAndStaysValidOnCrossingOnes) {
    const std::vector<PolygonCase> cases = {
        {"square", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}, true},
        {"square, other order", {{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {0, 0, 0}}, true},
        {"hexagon", {{2, 0, 0}, {1, 0, 1.7f}, {-1, 0, 1.7f}, {-2, 0, 0}, {-1, 0, -1.7f}, {1, 0, -1.7f}}, true},
        {"L shape", {{0, 0, 0}, {6, 0, 0}, {6, 0, 2}, {2, 0, 2}, {2, 0, 6}, {0, 0, 6}}, true},
        {"U shape, clockwise", {{0, 0, 0}, {0, 0, 5}, {1, 0, 5}, {1, 0, 1}, {3, 0, 1}, {3, 0, 5}, {4, 0, 5}, {4, 0, 0}},
         true},
        {"arrow with a collinear corner", {{0, 0, 0}, {2, 0, 1}, {4, 0, 0}, {4, 0, 2}, {4, 0, 4}, {2, 0, 3}, {0, 0, 4}},
         true},
        {"bow tie", {{0, 0, 0}, {10, 0, 10}, {10, 0, 0}, {0, 0, 10}}, false},
        {"pentagram", {{0, 0, 10}, {6, 0, -8}, {-9.5f, 0, 3}, {9.5f, 0, 3}, {-6, 0, -8}}, false},
    };
    for (const PolygonCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> indices = POITool::Triangulator(c.corners).Triangulate();
        ASSERT_EQ(indices.size() % 3, 0u);
        const int n = static_cast<int>(c.corners.size());
        // A simple polygon of n corners splits into n - 2 triangles, so the L shape with 6 corners
        // gives 4 triangles and 12 indices. For crossing outlines this is only an upper limit, as
        // clipping may stop early.
        EXPECT_LE(indices.size(), static_cast<size_t>(3 * (n - 2)));
        for (int i : indices) {
            EXPECT_GE(i, 0);
            EXPECT_LT(i, n);
        }
        if (!c.simple) continue;
        ASSERT_EQ(indices.size(), static_cast<size_t>(3 * (n - 2)));
        float covered = 0;
        for (size_t t = 0; t < indices.size(); t += 3) {
            const float area = UpwardArea(c.corners, indices[t], indices[t + 1], indices[t + 2]);
            // Zero is allowed because a collinear corner, such as (4, 2) in the arrow, can end up
            // in a triangle without area.
            EXPECT_GE(area, 0.0f) << "triangle " << t / 3 << " faces down";
            covered += area;
        }
        // With no triangle facing down, none can cancel another in the sum. The absolute value is
        // needed since the cases list their corners in both directions.
        EXPECT_NEAR(covered, std::abs(ShoelaceArea(c.corners)), 1e-3f);
    }
}

TEST(AreaTriangulator, AreaIsSignedByTheCornerOrderAndEdgesCountAsInside) {
    const Corners square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    EXPECT_FLOAT_EQ(POITool::Triangulator(square).Area(), 100);
    EXPECT_FLOAT_EQ(POITool::Triangulator(Corners(square.rbegin(), square.rend())).Area(), -100);
    // Fewer than three corners is no error here: the answer is an empty index list.
    EXPECT_TRUE(POITool::Triangulator({}).Triangulate().empty());
    EXPECT_TRUE(POITool::Triangulator({{0, 0, 0}, {1, 0, 0}}).Triangulate().empty());

    // The slanted edge is x + y = 4, so (2, 2) lies on it and counts as inside, while (3, 3) lies
    // beyond it. Accepting edge points matters to ear clipping, where a corner touching a
    // candidate ear must block it.
    const glm::vec2 a(0, 0), b(4, 0), c(0, 4);
    EXPECT_TRUE(POITool::Triangulator::InsideTriangle(a, b, c, {1, 1}));
    EXPECT_TRUE(POITool::Triangulator::InsideTriangle(a, b, c, {2, 0}));
    EXPECT_TRUE(POITool::Triangulator::InsideTriangle(a, b, c, {2, 2}));
    EXPECT_FALSE(POITool::Triangulator::InsideTriangle(a, b, c, {3, 3}));
    EXPECT_FALSE(POITool::Triangulator::InsideTriangle(a, b, c, {-0.1f, 1}));
}

TEST(AreaFloor, TheSquareGivesTwoUpwardTrianglesInEitherCornerOrderWithTextureEveryFiveUnits) {
    const Corners square = {{0, 7, 0}, {10, 7, 0}, {10, 7, 10}, {0, 7, 10}};
    for (const Corners& corners : {square, Corners(square.rbegin(), square.rend())}) {
        // The height passed in replaces the corners' own y, so the 7 in the input must not show up
        // in the vertices.
        std::shared_ptr<Mesh> mesh = POITool::GenerateFloorMesh(corners, 0.03f);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->name(), "POI_Floor_Mesh");
        EXPECT_EQ(mesh->triangleCount(), 2);
        ASSERT_EQ(mesh->vertexCount(), 4);
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(mesh->vertices()[v], glm::vec3(corners[v].x, 0.03f, corners[v].z));
            // A factor of 0.2 repeats the texture after 5 units, so the 10-unit side runs from 0
            // to 2. The coordinates come from the position, not from the corner's index, and so do
            // not depend on the order.
            EXPECT_EQ(mesh->uv()[v], glm::vec2(corners[v].x * 0.2f, corners[v].z * 0.2f));
            EXPECT_NEAR(mesh->normals()[v].y, 1, 1e-6f);
        }
        EXPECT_NEAR(mesh->bounds().center.x, 5, 1e-5f);
    }
    EXPECT_FALSE(POITool::GenerateFloorMesh({{0, 0, 0}, {1, 0, 0}}, 0));
}

struct NameCase {
    const char* name;
    int index;
};

TEST(AreaContainers, NamesGiveTheirIndexOnlyForTheAreaPrefixAndANonNegativeWholeNumber) {
    // -1 means "not an area". The whole rest of the name must be digits: "POI_4a" and "POI_ 4"
    // fail, although a lenient number parser would read 4 from both. 99999999999 does not fit a
    // 32-bit int and is refused rather than wrapped round.
    const NameCase cases[] = {{"POI_3", 3},     {"POI_x", -1},   {"POI_-2", -1}, {"POI_0", 0},  {"POI_17", 17},
                              {"POI_", -1},     {"", -1},        {"poi_1", -1},  {"POI_4a", -1}, {"POI_ 4", -1},
                              {"Fence_3", -1},  {"POI_99999999999", -1}};
    for (const NameCase& c : cases) EXPECT_EQ(POITool::ParseIndexFromName(c.name), c.index) << '"' << c.name << '"';
}

// A fence piece 2 long along z, 0.1 thick and 1 high, as a template.
SceneObject* FencePanel(const std::shared_ptr<Material>& material) {
    SceneObject* panel = SceneObject::Create("FencePanel");
    panel->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Box({0.1f, 1, 2}));
    panel->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    // Registering the panel under a path lets a saved scene refer to it by that path, which the
    // saving test relies on.
    return Templates::Get().Adopt("Test/FencePanel", *panel);
}

// Gives each test a fresh tool on an object of its own. No area exists until a test makes one,
// either step by step through RectangleArea or with AddArea.
class AreaTool : public EngineFixture {
protected:
    AreaTool() {
        // Pieces copied from the template share its run-time mesh through the library.
        engine_->AddSystem(std::make_unique<AssetLibrary>());
        tool_ = SceneObject::Create("AreaTool")->AddComponent<POITool>();
    }

    Transform* Child(Transform& parent, const std::string& name) {
        return &SceneObject::Create(name, &parent)->transform();
    }
    std::vector<std::string> ChildNames(const Transform& t) const {
        std::vector<std::string> names;
        for (Transform* c : t.children()) names.push_back(c->name());
        return names;
    }
    // An area at (100, 0, 50) turned a quarter to the right, with a 9.5 by 4 rectangle and a panel fence.
    Transform* RectangleArea() {
        Transform* area = Child(*tool_->GetOrCreateCategoryFolder(), "POI_0");
        area->SetPosition({100, 0, 50});
        area->SetEulerAngles({0, 90, 0});
        // Has to come before EnsurePOIChildren, which returns null and makes nothing while no area
        // is current.
        tool_->currentPOI = area;
        // Local to the area, so the turn and position above apply on top. The sides of 9.5 and 4
        // are chosen against the panel length of 2: one leaves a remainder, the other does not.
        tool_->controlPoints = {{0, 0, 0}, {9.5f, 0, 0}, {9.5f, 0, 4}, {0, 0, 4}};
        tool_->fencePrefab = FencePanel(grey_);
        tool_->EnsurePOIChildren();
        return area;
    }
    // Returns a copy of the list, empty as long as no fence has been generated. A caller must
    // fetch it again after GenerateFence, which replaces the pieces.
    static std::vector<Transform*> Pieces(Transform& area) {
        Transform* pieces = area.Find("Fence/Pieces");
        return pieces ? pieces->children() : std::vector<Transform*>{};
    }

    POITool* tool_ = nullptr;
    std::shared_ptr<Material> grey_ = Material::Create("Lit", "Grey");
};

TEST_F(AreaTool, TheFirstFreeIndexFillsTheGapAndSortingPutsAreasInIndexOrder) {
    // Looking the folder up must not create it, and an absent folder counts as having no areas, so
    // the first index is 0.
    EXPECT_EQ(tool_->TryGetCategoryFolder(), nullptr);
    EXPECT_EQ(tool_->FindFirstFreeIndex(), 0);
    EXPECT_EQ(tool_->FindContainerWithMaxIndex(), nullptr);

    Transform* folder = tool_->GetOrCreateCategoryFolder();
    EXPECT_EQ(folder->parent(), &tool_->transform());
    EXPECT_EQ(folder->name(), "POI");
    EXPECT_EQ(tool_->GetOrCreateCategoryFolder(), folder);
    Child(*folder, "Notes");
    EXPECT_EQ(tool_->FindContainerWithMaxIndex(), nullptr);
    // The valid indices are 3, 0 and 1, so the first gap is 2 and the highest is 3. "POI_x",
    // "POI_-2" and "Notes" have no index; sorting puts them behind the areas, and their order
    // among themselves is left open.
    for (const char* name : {"POI_3", "POI_x", "POI_0", "POI_-2", "POI_1"}) Child(*folder, name);

    EXPECT_EQ(tool_->FindFirstFreeIndex(), 2);
    EXPECT_EQ(tool_->FindContainerWithMaxIndex()->name(), "POI_3");
    tool_->SortContainersByIndex();
    const std::vector<std::string> sorted = ChildNames(*folder);
    ASSERT_EQ(sorted.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(sorted.begin(), sorted.begin() + 3),
              (std::vector<std::string>{"POI_0", "POI_1", "POI_3"}));
}

TEST_F(AreaTool, TheSharedAuthoringRootHoldsTheCategoryFolderWhenSet) {
    SceneObject* authoring = SceneObject::Create("Authoring");
    POITool::GlobalParentTarget = &authoring->transform();
    EXPECT_EQ(tool_->ContainerRoot(), &authoring->transform());
    EXPECT_EQ(tool_->GetOrCreateCategoryFolder()->parent(), &authoring->transform());
    // The target is static, so leaving it set would carry a pointer to this test's object into
    // later tests. After the reset the folder under "Authoring" is no longer found, because the
    // search starts at the tool again.
    POITool::GlobalParentTarget = nullptr;
    EXPECT_EQ(tool_->ContainerRoot(), &tool_->transform());
    EXPECT_EQ(tool_->TryGetCategoryFolder(), nullptr);
}

TEST_F(AreaTool, UpdateMeshGivesTheFloorItsMeshColliderAndMaterialAndEmptiesItBelowThreeCorners) {
    EXPECT_EQ(tool_->EnsurePOIChildren(), nullptr);
    Transform* area = RectangleArea();
    tool_->material = grey_;
    tool_->UpdateMesh();
    SceneObject& floor = area->Find("Floor")->sceneObject();
    const std::shared_ptr<Mesh>& mesh = floor.GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->triangleCount(), 2);
    auto* collider = floor.GetComponent<MeshCollider>();
    EXPECT_FALSE(collider->convex);
    EXPECT_FALSE(collider->isTrigger);
    // The collider must be built from the same vertices as the visible floor, or cars would drive
    // at another height than the one drawn.
    EXPECT_EQ(collider->shapeVertices(), mesh->vertices());
    EXPECT_EQ(collider->shapeTriangles().size(), 6u);
    EXPECT_EQ(floor.GetComponent<MeshRenderer>()->sharedMaterials(), std::vector<std::shared_ptr<Material>>{grey_});
    ASSERT_NE(area->Find("Fence"), nullptr);

    // Two corners have no area, so the update has to clear both the mesh and the collider. Keeping
    // the old shape would leave a floor that no longer matches the corners.
    tool_->controlPoints.resize(2);
    tool_->UpdateMesh();
    EXPECT_FALSE(floor.GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_TRUE(collider->shapeVertices().empty());
    EXPECT_EQ(area->childCount(), 2) << "the children are made once";
}

TEST_F(AreaTool, AnEdgeOfNineAndAHalfTakesFourWholePiecesAndAThreeQuarterOne) {
    Transform* area = RectangleArea();
    tool_->GenerateFence(area->Find("Fence"));
    std::vector<Transform*> edge;
    for (Transform* piece : Pieces(*area)) {
        if (piece->name().starts_with("Fence_0_1_")) edge.push_back(piece);
    }
    ASSERT_EQ(edge.size(), 5u);
    // The edge runs along the area's local x, turned into world space here because the pieces are
    // compared by world position and direction.
    const glm::vec3 along = area->TransformDirection({1, 0, 0});
    for (size_t k = 0; k < edge.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(edge[k]->name(), "Fence_0_1_" + std::to_string(k));
        // Whole pieces have their centres at 1, 3, 5 and 7. The remaining 1.5 starts at 8, so the
        // last centre is 8 + 0.75 = 8.75 and its scale 1.5 / 2 = 0.75. Only z is scaled, which
        // keeps the thickness.
        const float centre = k < 4 ? 2.0f * static_cast<float>(k) + 1 : 8.75f;
        const glm::vec3 expected = area->TransformPoint({centre, 0, 0});
        EXPECT_NEAR(glm::distance(edge[k]->position(), expected), 0, 1e-4f);
        EXPECT_NEAR(glm::dot(edge[k]->forward(), along), 1, 1e-5f);
        EXPECT_NEAR(edge[k]->localScale().z, k < 4 ? 1 : 0.75f, 1e-6f);
        EXPECT_FLOAT_EQ(edge[k]->localScale().x, 1);
    }
    // 5 + 2 + 5 + 2: the 4-unit edges take exactly two whole pieces.
    EXPECT_EQ(Pieces(*area).size(), 14u);
}

TEST_F(AreaTool, AGateStopsTheFenceOnItsEdgeWhicheverWayRoundItIsGiven) {
    struct GateCase {
        POITool::GateEdge gate;
        const char* skipped;
        size_t pieces;
    };
    // Edge 2-3 is 9.5 long and loses 5 pieces, 14 - 5 = 9; edge 3-0 is 4 long and loses 2, leaving
    // 12. Corners 0 and 2 lie opposite each other and share no edge, so that gate removes nothing
    // and 14 remain.
    const GateCase cases[] = {{{2, 3}, "Fence_2_3_", 9}, {{3, 2}, "Fence_2_3_", 9}, {{0, 3}, "Fence_3_0_", 12},
                              {{3, 0}, "Fence_3_0_", 12}, {{0, 2}, "", 14}};
    Transform* area = RectangleArea();
    for (const GateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gate.i) + "," + std::to_string(c.gate.j));
        tool_->gateEdges = {c.gate};
        // Runs again on the same fence root for each case, so the counts are right only if the
        // pieces of the previous case are cleared first.
        tool_->GenerateFence(area->Find("Fence"));
        const std::vector<Transform*> pieces = Pieces(*area);
        EXPECT_EQ(pieces.size(), c.pieces);
        if (*c.skipped) {
            EXPECT_TRUE(std::none_of(pieces.begin(), pieces.end(),
                                     [&](Transform* p) { return p->name().starts_with(c.skipped); }));
        }
    }
}

TEST_F(AreaTool, EachFenceStartsCleanAndNeedsEverythingItUses) {
    Transform* area = RectangleArea();
    Transform* fence = area->Find("Fence");
    tool_->GenerateFence(fence);
    tool_->CombineFence(fence);
    // Generating after a merge must drop the earlier pieces and the merged mesh; otherwise the old
    // fence would remain drawn underneath the new pieces.
    tool_->GenerateFence(fence);
    EXPECT_EQ(ChildNames(*fence), std::vector<std::string>{"Pieces"});
    EXPECT_FALSE(fence->sceneObject().GetComponent<MeshFilter>()->sharedMesh()) << "the old merge is gone too";

    struct Missing {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*spoil)(POITool&);
    };
    const Missing cases[] = {
        {"fence off", [](POITool& t) { t.useFence = false; }},
        {"no template", [](POITool& t) { t.fencePrefab = nullptr; }},
        {"one corner", [](POITool& t) { t.controlPoints.resize(1); }},
        {"no area", [](POITool& t) { t.currentPOI = nullptr; }},
    };
    for (const Missing& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a new tool with valid settings and breaks a single one, so an
        // empty result can be put down to that setting alone.
        auto* other = SceneObject::Create("Spare")->AddComponent<POITool>();
        other->currentPOI = tool_->currentPOI;
        other->controlPoints = tool_->controlPoints;
        other->fencePrefab = tool_->fencePrefab;
        c.spoil(*other);
        Transform* root = &SceneObject::Create("FenceRoot")->transform();
        other->GenerateFence(root);
        EXPECT_EQ(root->childCount(), 0);
    }
}

TEST_F(AreaTool, CombiningMergesEveryPieceIntoTheFenceRootsSpaceWithTheirMaterial) {
    Transform* area = RectangleArea();
    Transform* fence = area->Find("Fence");
    // Without pieces the merge returns before adding components, so the root is left without even
    // an empty mesh filter.
    tool_->CombineFence(fence);
    EXPECT_EQ(fence->sceneObject().GetComponent<MeshFilter>(), nullptr) << "nothing to merge yet";

    tool_->GenerateFence(fence);
    // Hidden on purpose before merging: pieces that are switched off must still be included.
    fence->Find("Pieces")->sceneObject().SetActive(false);
    tool_->CombineFence(fence);
    SceneObject& root = fence->sceneObject();
    const std::shared_ptr<Mesh>& merged = root.GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->name(), "POI_Fence_Mesh");
    EXPECT_EQ(merged->subMeshCount(), 1);
    // 14 pieces with 24 vertices each, four for each of the six sides of a box, so that sides keep
    // separate normals. The merge joins no vertices.
    EXPECT_EQ(merged->vertexCount(), 14 * 24);
    // Pieces 0.1 thick and 1 high around the 9.5 by 4 rectangle, cut exactly at its corners.
    const Bounds& b = merged->bounds();
    for (int axis = 0; axis < 3; ++axis) {
        // The limits are in the fence root's space, so the area's position at (100, 0, 50) and its
        // quarter turn must not appear. Panels are centred on the outline, which adds half the
        // thickness, 0.05, on each side and spreads the height from -0.5 to 0.5.
        EXPECT_NEAR(b.min()[axis], glm::vec3(-0.05f, -0.5f, -0.05f)[axis], 1e-4f) << axis;
        EXPECT_NEAR(b.max()[axis], glm::vec3(9.55f, 0.5f, 4.05f)[axis], 1e-4f) << axis;
    }
    EXPECT_EQ(root.GetComponent<MeshRenderer>()->sharedMaterials(), std::vector<std::shared_ptr<Material>>{grey_});
    auto* collider = root.GetComponent<MeshCollider>();
    EXPECT_EQ(collider->shapeVertices(), merged->vertices());
    EXPECT_FALSE(collider->convex);
    EXPECT_FALSE(collider->isTrigger);
}

TEST_F(AreaTool, MovingThePivotKeepsThePolygonInPlaceEvenUnderScale) {
    Transform* area = RectangleArea();
    // An uneven scale shows up a shift that mixes local and world units: 4 local units along x are
    // 8 in the world here.
    area->SetLocalScale({2, 1, 3});
    std::vector<glm::vec3> before;
    // World positions from before the first move. All later checks compare with this list, so
    // errors adding up over several moves are caught as well.
    for (const glm::vec3& p : tool_->controlPoints) before.push_back(area->TransformPoint(p));
    auto worldCorners = [&] {
        std::vector<glm::vec3> now;
        for (const glm::vec3& p : tool_->controlPoints) now.push_back(area->TransformPoint(p));
        return now;
    };
    auto expectInPlace = [&] {
        const std::vector<glm::vec3> now = worldCorners();
        for (size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(glm::distance(now[i], before[i]), 0, 1e-3f) << i;
    };

    // Corner 0 moves the opposite way by the same local amount, from (0, 0, 0) to (-4, 0, -1). The
    // 9 in y is ignored, which keeps the floor at its height.
    tool_->ShiftPivotToLocal({4, 9, 1});
    expectInPlace();
    EXPECT_EQ(tool_->controlPoints[0], glm::vec3(-4, 0, -1)) << "y is left alone";

    // With a gate the pivot goes to the middle between its two corners; without one it goes to
    // corner 0, as tested further down.
    tool_->gateEdges = {{1, 2}};
    tool_->CenterPivot();
    expectInPlace();
    EXPECT_NEAR(glm::distance(area->position(), (before[1] + before[2]) / 2.0f), 0, 1e-3f);

    // Indices outside the list are pulled to its ends: with four corners 7 becomes 3 and -1
    // becomes 0, so the pivot lands in the middle of the closing edge.
    tool_->gateEdges = {{7, -1}};
    tool_->CenterPivot();
    expectInPlace();
    EXPECT_NEAR(glm::distance(area->position(), (before[3] + before[0]) / 2.0f), 0, 1e-3f) << "clamped corners";

    tool_->gateEdges.clear();
    tool_->CenterPivot();
    expectInPlace();
    EXPECT_NEAR(glm::distance(area->position(), before[0]), 0, 1e-3f);
    EXPECT_EQ(tool_->controlPoints[0], glm::vec3(0, 0, 0));
    // CenterPivot has to rebuild the floor as well. The mesh is stored relative to the area, so an
    // old one would slide along with the moved origin.
    ASSERT_TRUE(area->Find("Floor")->sceneObject().GetComponent<MeshFilter>()->sharedMesh());
    EXPECT_EQ(area->Find("Floor")->sceneObject().GetComponent<MeshFilter>()->sharedMesh()->vertices()[0],
              glm::vec3(0, 0.03f, 0))
        << "the floor follows the pivot";
}

TEST_F(AreaTool, AddAreaBuildsAFloorToDriveOnAndAMergedFenceWithTheGateOpen) {
    // Given in world space, unlike controlPoints. The gate between corners 1 and 2 puts the origin
    // at (220, 5, 5), halfway from z = 0 to z = 10.
    const Corners yard = {{200, 5, 0}, {220, 5, 0}, {220, 5, 10}, {200, 5, 10}};
    Transform* first = tool_->AddArea({yard, {{1, 2}}, grey_, FencePanel(grey_)});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "POI_0");
    EXPECT_EQ(first->parent(), tool_->TryGetCategoryFolder());
    EXPECT_NEAR(glm::distance(first->position(), glm::vec3(220, 5, 5)), 0, 1e-4f) << "origin in the gate";

    Transform* fence = first->Find("Fence");
    // The pieces are kept but switched off once merged, so that the fence is not drawn twice.
    EXPECT_FALSE(fence->Find("Pieces")->sceneObject().activeSelf());
    EXPECT_TRUE(std::none_of(fence->Find("Pieces")->children().begin(), fence->Find("Pieces")->children().end(),
                             [](Transform* p) { return p->name().starts_with("Fence_1_2_"); }));
    ASSERT_TRUE(fence->sceneObject().GetComponent<MeshFilter>()->sharedMesh());
    // Runs the engine for three steps before the rays below ask the physics about the new
    // colliders.
    Step(3);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({205, 20, 5}, {0, -1, 0}, hit));
    // The area stands at 5 and the floor lies 0.03 above it.
    EXPECT_NEAR(hit.point.y, 5.03f, 1e-3f);
    EXPECT_EQ(hit.collider->name(), "Floor");
    // At 5.2 the ray is above the floor and below the fence top at 5.5. Heading for the edge at z
    // = 0 it meets the inner face first, half a thickness in, at 0.05.
    ASSERT_TRUE(Physics::Raycast({210, 5.2f, 5}, {0, 0, -1}, hit)) << "the merged fence collides";
    EXPECT_NEAR(hit.point.z, 0.05f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({210, 5.2f, 5}, {1, 0, 0}, hit, 50)) << "the gate is open";

    // Material and template are optional: the area is still made, with a Fence child that stays
    // empty. It takes index 1 because "POI_0" is in use.
    Transform* second = tool_->AddArea({{{0, 0, 0}, {5, 0, 0}, {0, 0, 5}}, {}, nullptr, nullptr});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "POI_1");
    EXPECT_EQ(second->Find("Fence")->childCount(), 0);
    // Too few corners give null and a log message, without an exception.
    EXPECT_EQ(tool_->AddArea({{{0, 0, 0}, {5, 0, 0}}, {}, nullptr, nullptr}), nullptr);
    EXPECT_TRUE(log_.ContainsText("at least 3 corners"));
}

TEST_F(AreaTool, TheAreaSettingsAndFenceTemplateAreSavedWithTheScene) {
    RectangleArea();
    tool_->gateEdges = {{2, 3}, {0, 1}};
    tool_->groundOffset = 0.1f;
    // The file name has to match the name loaded below, as the scene is found by it under
    // "scenes".
    ASSERT_TRUE(SceneWriter::Save(SceneWriter::WriteScene(engine_->Scenes().GetActiveScene()),
                                  assets_.Path() / "scenes" / "Yard.json"));
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Yard"));
    // Looked up again because loading replaces the scene, so tool_ must not be used from here on.
    auto* loaded = FindObjectOfType<POITool>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->gateEdges.size(), 2u);
    // Written as 2, 3 and asked as 3, 2: a gate joins its corners in either direction.
    EXPECT_TRUE(loaded->gateEdges[0].Joins(3, 2));
    EXPECT_TRUE(loaded->gateEdges[1].Joins(0, 1));
    EXPECT_FLOAT_EQ(loaded->groundOffset, 0.1f);
    EXPECT_EQ(loaded->controlPoints.size(), 4u);
    ASSERT_TRUE(loaded->currentPOI);
    // The reference must lead to the area object in the loaded scene, not merely survive as a
    // non-null value.
    EXPECT_EQ(loaded->currentPOI->name(), "POI_0");
    ASSERT_TRUE(loaded->fencePrefab);
    EXPECT_EQ(Templates::Get().PathOf(*loaded->fencePrefab), "Test/FencePanel");
}

TEST(AreaMeshCombine, PartsKeepFacingOutUnderMirroringAndNormalsStayPerpendicularUnderStretch) {
    std::shared_ptr<Mesh> tri = Mesh::Create("Tri");
    // This corner order faces -z. Mirroring x keeps the normal at -z but turns the corner order
    // round to +z, so the merge must swap two indices of mirrored parts.
    tri->SetVertices({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}});
    tri->SetTriangles({0, 1, 2});
    tri->RecalculateNormals();
    const glm::mat4 mirror = glm::scale(glm::mat4(1.0f), {-1, 1, 1});
    // The rightmost factor acts first: the triangle is stretched along its own axes and then
    // turned by 0.7 radians.
    const glm::mat4 stretch = glm::scale(glm::rotate(glm::mat4(1.0f), 0.7f, {0, 1, 0}), {3, 1, 0.5f});
    std::shared_ptr<Mesh> merged = CombineMeshes({{tri, glm::mat4(1.0f)}, {tri, mirror}, {nullptr, {}}, {tri, stretch}},
                                                 "Merged");
    // Four parts go in, but the one without a mesh is skipped, leaving 3 × 3 = 9 vertices.
    EXPECT_EQ(merged->vertexCount(), 9);
    EXPECT_EQ(merged->triangleCount(), 3);
    const std::vector<uint32_t> t = merged->triangles();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& v = merged->vertices();
        const glm::vec3 face = glm::normalize(glm::cross(v[t[3 * k + 1]] - v[t[3 * k]], v[t[3 * k + 2]] - v[t[3 * k]]));
        // The stored normal agrees with the triangle's own front.
        EXPECT_NEAR(glm::dot(face, merged->normals()[t[3 * k]]), 1, 1e-5f);
    }
    EXPECT_EQ(merged->indexFormat(), IndexFormat::UInt16);

    // Fine enough that two copies together pass 65535 vertices, more than 16-bit indices can
    // address.
    const std::shared_ptr<Mesh> grid = Primitives::Plane(1, 1, 200);
    std::shared_ptr<Mesh> big = CombineMeshes({{grid, glm::mat4(1.0f)}, {grid, glm::translate(glm::mat4(1.0f), {1, 0, 0})}},
                                              "Big");
    EXPECT_GT(big->vertexCount(), 65535);
    EXPECT_EQ(big->indexFormat(), IndexFormat::UInt32);
    // Indices of the second copy are shifted by the vertex count of the first. A 16-bit overflow
    // on the way would show here, in the last and highest part of the list.
    EXPECT_EQ(big->triangles().back(), static_cast<uint32_t>(grid->vertexCount() + grid->triangles().back()));
}

}  // namespace
}  // namespace ic::test
