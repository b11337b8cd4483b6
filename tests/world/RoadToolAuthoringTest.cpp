/*
 * Exercises the road tool as an editor of scene objects: where it puts its Node and Mesh folders,
 * how control points are gathered and reordered, and what rebuilding, clearing and saving leave
 * behind. A test makes a tool, adds control points, then calls ReloadNodesFromFolderTarget, whose
 * first argument decides whether meshes are built at once; otherwise GenerateRoad or a request for
 * the centre line follows. Results are read back from the folders under the root and from the
 * tool's public fields. Settings that shape the road have to be in place before the build that is
 * checked.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/SceneWriter.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFile.h"
#include "platform/render/MeshFilter.h"
#include "support/EngineFixture.h"
#include "world/RoadTool.h"

namespace ic::test {
namespace {

class RoadAuthoringTest : public EngineFixture {
protected:
    // Replaces root_ on each call, so Folder and MeshOf look at the tool made last. A test that
    // makes several tools has to finish with one before it makes the next, or use the tool's own
    // fields.
    RoadTool& MakeTool() {
        root_ = SceneObject::Create("Road");
        return *SceneObject::Create("RoadTool", &root_->transform())->AddComponent<RoadTool>();
    }
    static void AddPoints(RoadTool& tool, const std::vector<glm::vec3>& points) {
        for (const glm::vec3& p : points) tool.AddControlPoint(p);
    }
    Transform* Folder(const char* name) const { return root_->transform().Find(name); }
    // Gives null for a part that was not built, but needs the Mesh folder itself to exist, so call
    // it after a build.
    const Mesh* MeshOf(const std::string& part) const {
        Transform* object = Folder("Mesh")->Find(part);
        return object ? object->sceneObject().GetComponent<MeshFilter>()->sharedMesh().get() : nullptr;
    }

    SceneObject* root_ = nullptr;
};

TEST_F(RoadAuthoringTest, FoldersLiveUnderTheSharedTargetElseTheParentElseTheToolItself) {
    struct Case {
        const char* what;
        std::function<RoadTool&(SceneObject& world)> place;
        const char* rootName;
    };
    const Case cases[] = {
        {"shared target",
         [](SceneObject& world) -> RoadTool& {
             // Holder is not placed under World here, so World can only be found through the
             // shared target, which has to win over the tool's parent.
             RoadTool::GlobalParentTarget = &world.transform();
             return *SceneObject::Create("Tool", &SceneObject::Create("Holder")->transform())->AddComponent<RoadTool>();
         },
         "World"},
        {"parent",
         [](SceneObject& world) -> RoadTool& {
             return *SceneObject::Create("Tool", &SceneObject::Create("Holder", &world.transform())->transform())
                         ->AddComponent<RoadTool>();
         },
         "Holder"},
        {"itself", [](SceneObject&) -> RoadTool& { return *SceneObject::Create("Tool")->AddComponent<RoadTool>(); },
         "Tool"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* world = SceneObject::Create("World");
        RoadTool& tool = c.place(*world);
        AddPoints(tool, {{0, 0, 0}, {0, 0, 50}});
        tool.ReloadNodesFromFolderTarget(true, false);
        Transform* root = tool.GetRootParent();
        EXPECT_EQ(root->name(), c.rootName);
        ASSERT_NE(root->Find("Node"), nullptr);
        EXPECT_EQ(root->Find("Node")->childCount(), 2);
        ASSERT_NE(root->Find("Mesh"), nullptr);
        EXPECT_EQ(root->Find("Mesh")->childCount(), 5);
        // The target is static and outlives the tool, so it is reset before the next case;
        // otherwise that case would not get to the parent or to the tool itself.
        RoadTool::GlobalParentTarget = nullptr;
    }
}

TEST_F(RoadAuthoringTest, ReloadTakesTheNodeFolderInSiblingOrderAndBuildsOnlyWhenAsked) {
    RoadTool& tool = MakeTool();
    AddPoints(tool, {{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    Transform* last = Folder("Node")->GetChild(2);
    // The point at z = 100 becomes the first child. The order of siblings, not the order in which
    // points were added, must then decide the order of controlPoints.
    last->SetAsFirstSibling();
    tool.ReloadNodesFromFolderTarget(false, true);
    ASSERT_EQ(tool.controlPoints.size(), 3u);
    EXPECT_EQ(tool.controlPoints[0].get(), last);
    EXPECT_EQ(tool.controlPoints[1]->position(), glm::vec3(0, 0, 0));
    EXPECT_EQ(Folder("Mesh"), nullptr);

    tool.ReloadNodesFromFolderTarget(true, false);
    ASSERT_NE(MeshOf("RoadMesh_Road"), nullptr);
    // The build follows the new order too: the line now starts at the point that was added last.
    EXPECT_EQ(tool.GetSampledCenterLine().front(), glm::vec3(0, 0, 100));
}

TEST_F(RoadAuthoringTest, BuildingGathersStrayControlPointsIntoTheNodeFolderWhereTheyWere) {
    RoadTool& tool = MakeTool();
    // The root is moved off the origin so that world and local positions differ. A stray point
    // that kept its local position on reparenting would land at (100, 5, 80) if the folder sits at
    // the root's origin.
    root_->transform().SetPosition({100, 5, 0});
    AddPoints(tool, {{0, 0, 0}});
    Transform& stray = SceneObject::Create("Stray")->transform();
    stray.SetPosition({0, 0, 80});
    tool.ReloadNodesFromFolderTarget(false, false);
    tool.controlPoints.emplace_back(&stray);
    tool.GenerateRoad();
    EXPECT_EQ(stray.parent(), Folder("Node"));
    EXPECT_NEAR(glm::distance(stray.position(), glm::vec3(0, 0, 80)), 0, 1e-4f);
    // The added point lies at world (0, 0, 0) despite the moved root, and the stray one at z = 80,
    // hence a length of 80.
    EXPECT_NEAR(tool.roadLength, 80, 1e-3f);
}

TEST_F(RoadAuthoringTest, FewerThanTwoUsableControlPointsBuildNothing) {
    struct Case {
        const char* what;
        std::vector<glm::vec3> points;
        bool destroyOne;
    };
    for (const Case& c : {Case{"none", {}, false}, Case{"one", {{0, 0, 0}}, false},
                          Case{"one gone", {{0, 0, 0}, {0, 0, 40}}, true}}) {
        SCOPED_TRACE(c.what);
        RoadTool& tool = MakeTool();
        AddPoints(tool, c.points);
        tool.ReloadNodesFromFolderTarget(false, false);
        // Destroyed at once, so the entry in controlPoints no longer leads to a live object when
        // the road is built. One usable point is left of two, which must count as too few.
        if (c.destroyOne) DestroyImmediate(&tool.controlPoints[0]->sceneObject());
        tool.GenerateRoad();
        EXPECT_TRUE(tool.GetSampledCenterLine().empty());
        EXPECT_TRUE(Folder("Mesh") == nullptr || Folder("Mesh")->childCount() == 0);
        EXPECT_EQ(tool.roadLength, 0);
    }
}

TEST_F(RoadAuthoringTest, RebuildingReplacesThePreviousMeshesAtOnce) {
    RoadTool& tool = MakeTool();
    AddPoints(tool, {{0, 0, 0}, {0, 0, 100}});
    tool.ReloadNodesFromFolderTarget(true, false);
    tool.roadWidth = 7;
    tool.GenerateRoad();
    // The walls are built a second time into the same folder, with no engine step in between. Old
    // parts that were only marked for later removal would show up as duplicate names below.
    tool.CreateBackgroundMesh(tool.GetSampledCenterLine(), *Folder("Mesh"));
    std::vector<std::string> names;
    for (Transform* child : Folder("Mesh")->children()) names.push_back(child->name());
    // Sorted because only the set of names matters here, not the order in which the parts were
    // built.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BackgroundLeft", "BackgroundRight", "RoadMesh_Dirt", "RoadMesh_Road",
                                               "TerrainMesh"}));
    const std::vector<glm::vec3>& asphalt = MeshOf("RoadMesh_Road")->vertices();
    // Vertices 0 and 1 are the left and right edge of the first asphalt row, so their distance is
    // the new road width.
    EXPECT_NEAR(glm::distance(asphalt[0], asphalt[1]), 7, 1e-4f);
}

TEST_F(RoadAuthoringTest, ClearMeshRemovesWhatWasBuiltButKeepsTheControlPoints) {
    RoadTool& tool = MakeTool();
    AddPoints(tool, {{0, 0, 0}, {20, 0, 60}, {0, 0, 120}});
    tool.ReloadNodesFromFolderTarget(true, false);
    // Copies, since ClearMesh and the rebuild work on the tool's own lists. The references must
    // afterwards still be equal and still lead to live objects.
    const std::vector<Ref<Transform>> points = tool.controlPoints;
    const std::vector<glm::vec3> line = tool.GetSampledCenterLine();

    tool.ClearMesh();
    EXPECT_EQ(Folder("Mesh")->childCount(), 0);
    // The edge lists belong to the built terrain and are emptied with it. A plain rebuild without
    // terrain is different: it goes on using them for the walls.
    for (const auto* edge : {&tool.terrainOuterLeft, &tool.terrainOuterRight, &tool.terrainInnerLeft,
                             &tool.terrainInnerRight, &tool.terrainBgOuterLeft, &tool.terrainBgOuterRight}) {
        EXPECT_TRUE(edge->empty());
    }
    EXPECT_EQ(Folder("Node")->childCount(), 3);
    EXPECT_EQ(tool.controlPoints, points);
    for (const Ref<Transform>& p : tool.controlPoints) EXPECT_TRUE(p);

    tool.GenerateRoad();
    EXPECT_EQ(Folder("Mesh")->childCount(), 5);
    EXPECT_EQ(tool.GetSampledCenterLine(), line);
}

TEST_F(RoadAuthoringTest, CenterLineFollowsEveryChangeThatShapesIt) {
    struct Case {
        const char* what;
        void (*change)(RoadTool&);
    };
    const Case cases[] = {
        {"a moved point", [](RoadTool& t) { t.controlPoints[1]->SetPosition({-20, 25, 70}); }},
        {"splineSamplesPerSegment", [](RoadTool& t) { t.splineSamplesPerSegment = 4; }},
        {"splineResampleStep", [](RoadTool& t) { t.splineResampleStep = 5; }},
        {"maxIncline", [](RoadTool& t) { t.maxIncline = 2; }},
    };
    // The first stretch climbs 25 over about 76 of horizontal run, some 18 degrees, so a limit of
    // 2 degrees does change the line.
    const std::vector<glm::vec3> points = {{0, 0, 0}, {30, 25, 70}, {10, 30, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoadTool& cached = MakeTool();
        AddPoints(cached, points);
        cached.ReloadNodesFromFolderTarget(true, false);
        // Asking for the line before the change gives the tool a chance to hold on to a result
        // that the change makes stale.
        const std::vector<glm::vec3> before = cached.GetSampledCenterLine();
        c.change(cached);
        const std::vector<glm::vec3> after = cached.GetSampledCenterLine();

        RoadTool& fresh = MakeTool();
        AddPoints(fresh, points);
        // Built without meshes and changed before its line is first asked for, so this tool's
        // answer cannot stem from the old settings. Equal lines then show that the other tool took
        // up the change in full.
        fresh.ReloadNodesFromFolderTarget(false, false);
        c.change(fresh);
        EXPECT_NE(after, before);
        EXPECT_EQ(after, fresh.GetSampledCenterLine());
    }
}

TEST_F(RoadAuthoringTest, LongRoadsIndexTheirMeshesWithThirtyTwoBits) {
    RoadTool& tool = MakeTool();
    tool.splineResampleStep = 0.1f;
    AddPoints(tool, {{0, 0, 0}, {0, 0, 1700}});
    tool.ReloadNodesFromFolderTarget(true, false);
    // 1700 m at 0.1 m gives about 17001 rows. With 4 vertices each the dirt has some 68000, past
    // the 16-bit limit, while the asphalt and the walls with 2 each stay near 34000 and keep the
    // small format.
    ASSERT_GT(MeshOf("RoadMesh_Dirt")->vertexCount(), 65535);
    for (const char* part : {"RoadMesh_Dirt", "RoadMesh_Road", "TerrainMesh", "BackgroundLeft", "BackgroundRight"}) {
        SCOPED_TRACE(part);
        const Mesh& mesh = *MeshOf(part);
        const std::vector<uint32_t> triangles = mesh.triangles();
        ASSERT_FALSE(triangles.empty());
        // The far end of the road reaches the last vertex: nothing wrapped round at 16 bits.
        EXPECT_EQ(*std::max_element(triangles.begin(), triangles.end()), static_cast<uint32_t>(mesh.vertexCount() - 1));
        EXPECT_EQ(mesh.indexFormat(), mesh.vertexCount() > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    }
    // And it stays so in the file the mesh is saved as.
    const std::shared_ptr<Mesh> saved = MeshFile::Decode(MeshFile::Encode(*MeshOf("TerrainMesh")));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->indexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(saved->triangles(), MeshOf("TerrainMesh")->triangles());
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(RoadAuthoringTest, ASavedSceneKeepsTheSettingsControlPointsAndEdgeLines) {
    RoadTool& tool = MakeTool();
    tool.noiseSeed = 7;
    tool.flatPad = false;
    tool.uvScaleRoad = {3, 9};
    tool.terrainPhysicMaterial.friction = 0.9f;
    AddPoints(tool, {{0, 0, 0}, {10, 0, 60}, {0, 0, 120}});
    tool.ReloadNodesFromFolderTarget(true, false);
    // Copied before the scene is loaded again, so that the comparison rests on the values as they
    // were saved and not on the old tool.
    const float length = tool.roadLength;
    const std::vector<glm::vec3> wallEdge = tool.terrainBgOuterLeft;
    const std::vector<glm::vec3> innerEdge = tool.terrainInnerRight;

    ASSERT_TRUE(SceneWriter::Save(SceneWriter::WriteScene(engine_->Scenes().GetActiveScene()),
                                  assets_.Path() / "scenes" / "Saved.json"));
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Saved"));
    RoadTool* loaded = FindObjectOfType<RoadTool>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->noiseSeed, 7);
    EXPECT_FALSE(loaded->flatPad);
    EXPECT_EQ(loaded->uvScaleRoad, glm::vec2(3, 9));
    EXPECT_EQ(loaded->terrainPhysicMaterial.friction, 0.9f);
    EXPECT_EQ(loaded->roadLength, length);
    EXPECT_EQ(loaded->terrainBgOuterLeft, wallEdge);
    EXPECT_EQ(loaded->terrainInnerRight, innerEdge);
    ASSERT_EQ(loaded->controlPoints.size(), 3u);
    Transform* nodes = loaded->GetRootParent()->Find("Node");
    ASSERT_NE(nodes, nullptr);
    // Compares addresses, not positions: the loaded references must lead to the very children of
    // the loaded Node folder, in sibling order.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loaded->controlPoints[static_cast<size_t>(i)].get(), nodes->GetChild(i));
}

}  // namespace
}  // namespace ic::test
