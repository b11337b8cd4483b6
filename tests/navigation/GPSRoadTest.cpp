/*
 * Checks how the road band is built from linked GPS nodes: first a graph, then paths through it,
 * then a mesh with two vertices per path point. A second mode lays one separate quad per link. The
 * fixture names nodes so that tests can state expected paths as lists of names. Nodes have to be
 * laid before the manager is created, and the road is generated after that. Failure cases compare
 * log texts and mesh pointers to show that an earlier mesh survives.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "navigation/GPSRoad.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace ic::test {
namespace {

using Points = std::vector<glm::vec3>;

// Keeps nodes by name so that links and expected paths read like a map. The stored pointers are
// raw and do not own the nodes.
class GPSRoadBuild : public EngineFixture {
protected:
    GPSNode* Node(const std::string& name, glm::vec3 at) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        auto* node = o->AddComponent<GPSNode>();
        // A name used twice replaces the map entry, while the earlier object stays in the scene.
        // Names should therefore be unique within a scene.
        byName_[name] = node;
        return node;
    }
    // An unknown name makes `at` throw, so a typing error fails the test instead of adding a null
    // node.
    GPSNode* N(const std::string& name) { return byName_.at(name); }
    void Link(const std::string& a, const std::string& b) { N(a)->ConnectTo(N(b), true); }
    // The GPS manager collects the nodes that exist when it is created.
    GPSRoad* Road() {
        SceneObject::Create("GPS")->AddComponent<GPSManager>();
        return SceneObject::Create("GPSRoad")->AddComponent<GPSRoad>();
    }
    // The nodes' positions raised to the band's height.
    Points At(const std::vector<std::string>& names, float yOffset = 0.02f) {
        Points p;
        for (const std::string& n : names) p.push_back(N(n)->position() + glm::vec3(0, yOffset, 0));
        return p;
    }
    // Returns null both without a filter and with a filter that holds no mesh, so null means that
    // nothing has been built yet.
    static const Mesh* MeshOf(GPSRoad* road) {
        const auto* filter = road->GetComponent<MeshFilter>();
        return filter ? filter->sharedMesh().get() : nullptr;
    }
    // A straight two-way chain A-B-C-D, 10 units apart along +Z.
    void StraightChain() {
        const char* names[] = {"A", "B", "C", "D"};
        for (int i = 0; i < 4; ++i) Node(names[i], {0, 0, 10.0f * static_cast<float>(i)});
        Link("A", "B");
        Link("B", "C");
        Link("C", "D");
    }

    // Each case of a table starts from an empty scene.
    void ClearScene() {
        // The roots are gathered first, so the walk over the live objects is finished before
        // destruction changes them. The name map is emptied because its pointers would dangle.
        std::vector<SceneObject*> roots;
        for (SceneObject* o : LiveSceneObjects(true)) {
            if (!o->parentObject()) roots.push_back(o);
        }
        for (SceneObject* o : roots) DestroyImmediate(o);
        byName_.clear();
    }

    std::map<std::string, GPSNode*> byName_;
};

void ExpectPoints(const Points& actual, const Points& expected) {
    // A failed ASSERT in a helper leaves the helper, not the calling test. Here it keeps the loop
    // from reading past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(glm::distance(actual[i], expected[i]), 0.0f, 1e-4f) << "point " << i;
    }
}

// Every index names a vertex and every triangle faces up.
void ExpectValidUpwardTriangles(const Mesh& mesh) {
    const std::vector<uint32_t> tris = mesh.triangles();
    ASSERT_EQ(tris.size() % 3, 0u);
    const auto& v = mesh.vertices();
    for (size_t i = 0; i < tris.size(); i += 3) {
        ASSERT_LT(tris[i], v.size());
        ASSERT_LT(tris[i + 1], v.size());
        ASSERT_LT(tris[i + 2], v.size());
        // The winding decides the sign. With corners (-3.5,0,0), (-3.5,0,10) and (3.5,0,0), the
        // cross product has y = 10 x 7 = 70 and faces up. A triangle without area gives 0 and
        // fails too.
        const glm::vec3 face = glm::cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
        ASSERT_GT(face.y, 0.0f) << "triangle " << i / 3;
    }
}

TEST_F(GPSRoadBuild, StraightChainIsOneStripFromTheFirstDeadEnd) {
    StraightChain();
    GPSRoad* road = Road();
    // The two-way links are stored on both nodes, yet the chain must come out once, not again from
    // D back to A.
    const auto paths = road->BuildAllPaths(road->BuildGraphFromConnections());
    ASSERT_EQ(paths.size(), 1u);
    ExpectPoints(paths[0], At({"A", "B", "C", "D"}));
}

TEST_F(GPSRoadBuild, SmoothingDecidesTheNumberOfBandVertices) {
    struct Case {
        bool useSmoothing;
        int subdivisions;
        int vertices;
    };
    // Each path point gives two vertices, so 19 points make 38. With one subdivision or none, the
    // 4 nodes alone give 8.
    const Case cases[] = {
        {true, 6, 38},  // 1 + 6 x 3 points
        {true, 1, 8},
        {true, 0, 8},  // no smoothing even though it is on
        {false, 6, 8},
    };
    StraightChain();
    GPSRoad* road = Road();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.useSmoothing << " " << c.subdivisions);
        road->useSmoothing = c.useSmoothing;
        road->smoothSubdivisions = c.subdivisions;
        // The same road is generated again for each case, so changed settings must take effect
        // without a new component. The mesh is fetched afresh after each run.
        road->GenerateRoad();
        const Mesh* mesh = MeshOf(road);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->name(), "GPSRoad_SmoothNetwork");
        EXPECT_EQ(mesh->vertexCount(), c.vertices);
        // A strip of n points has 2n vertices and 2(n - 1) triangles, which is the vertex count
        // less 2.
        EXPECT_EQ(mesh->triangleCount(), c.vertices - 2);
        ExpectValidUpwardTriangles(*mesh);
        // Full width across, v counting world units along the chain.
        const auto& v = mesh->vertices();
        EXPECT_NEAR(glm::distance(v[0], v[1]), 7.0f, 1e-4f);
        // Three stretches of 10 add up to 30, whatever the subdivision.
        EXPECT_NEAR(mesh->uv().back().y, 30.0f, 1e-3f);
        EXPECT_FLOAT_EQ(mesh->uv()[0].x, 0.0f);
        EXPECT_FLOAT_EQ(mesh->uv()[1].x, 1.0f);
    }
}

TEST_F(GPSRoadBuild, SmoothedPointsPassThroughEveryInputPoint) {
    const Points bend{{0, 0, 0}, {0, 0, 10}, {10, 0, 20}, {20, 0, 20}};
    const Points smooth = GPSRoad::BuildSmoothedPoints(bend, 6);
    ASSERT_EQ(smooth.size(), 19u);
    // Three segments of 6 steps plus the starting point make 19 points, so input point k lands at
    // index 6k.
    for (size_t k = 0; k < bend.size(); ++k) EXPECT_NEAR(glm::distance(smooth[6 * k], bend[k]), 0.0f, 1e-4f);
    // Halfway along a straight run the spline is at the midpoint.
    const glm::vec3 mid = GPSRoad::CatmullRom({0, 0, -10}, {0, 0, 0}, {0, 0, 10}, {0, 0, 20}, 0.5f);
    // With the usual Catmull-Rom weights at one half, z is (10 + 0 + 90 - 20) / 16 = 5.
    EXPECT_NEAR(glm::distance(mid, glm::vec3(0, 0, 5)), 0.0f, 1e-5f);
    // A lone point has no segment to smooth and comes back as one point.
    EXPECT_EQ(GPSRoad::BuildSmoothedPoints({{1, 2, 3}}, 6).size(), 1u);
}

TEST_F(GPSRoadBuild, TJunctionGivesOneChainPerArm) {
    struct Case {
        std::vector<std::string> creationOrder;
        std::vector<std::vector<std::string>> chains;
    };
    // Chains end at the junction and at dead ends. Creation order decides which of these starts a
    // walk: with J first, all three arms run outwards, while a2 first makes its arm run inwards
    // and leaves two for J.
    const Case cases[] = {
        {{"J", "a1", "a2", "b1", "b2", "c1", "c2"},
         {{"J", "a1", "a2"}, {"J", "b1", "b2"}, {"J", "c1", "c2"}}},
        // A dead end that comes first in the map starts its arm.
        {{"a2", "a1", "J", "b1", "b2", "c1", "c2"},
         {{"a2", "a1", "J"}, {"J", "b1", "b2"}, {"J", "c1", "c2"}}},
    };
    const std::map<std::string, glm::vec3> places{{"J", {0, 0, 0}},    {"a1", {-10, 0, 0}}, {"a2", {-20, 0, 0}},
                                                  {"b1", {10, 0, 0}},  {"b2", {20, 0, 0}},  {"c1", {0, 0, 10}},
                                                  {"c2", {0, 0, 20}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creationOrder.front());
        ClearScene();
        for (const std::string& n : c.creationOrder) Node(n, places.at(n));
        // The links are made in the same order for both cases, so the arms leave J as a, b, c and
        // the difference comes from the node order alone.
        Link("J", "a1");
        Link("a1", "a2");
        Link("J", "b1");
        Link("b1", "b2");
        Link("J", "c1");
        Link("c1", "c2");
        GPSRoad* road = Road();
        const auto paths = road->BuildAllPaths(road->BuildGraphFromConnections());
        ASSERT_EQ(paths.size(), c.chains.size());
        for (size_t i = 0; i < paths.size(); ++i) ExpectPoints(paths[i], At(c.chains[i]));
    }
}

TEST_F(GPSRoadBuild, ClosedRingIsLaidOnce) {
    Node("A", {0, 0, 0});
    Node("B", {10, 0, 0});
    Node("C", {10, 0, 10});
    Node("D", {0, 0, 10});
    Link("A", "B");
    Link("B", "C");
    Link("C", "D");
    Link("D", "A");
    GPSRoad* road = Road();
    const auto paths = road->BuildAllPaths(road->BuildGraphFromConnections());
    // No node of a ring is a dead end or a junction, so the walk has to start at an ordinary node.
    // It closes by repeating A, giving 5 points for 4 links.
    ASSERT_EQ(paths.size(), 1u);
    ExpectPoints(paths[0], At({"A", "B", "C", "D", "A"}));

    road->GenerateRoad();
    ASSERT_NE(MeshOf(road), nullptr);
    // Four smoothed segments give 25 points and so 50 vertices, the closing point included.
    EXPECT_EQ(MeshOf(road)->vertexCount(), 2 * (1 + 6 * 4));
}

TEST_F(GPSRoadBuild, TwoNodeNetworkInBothModes) {
    Node("A", {0, 0, 0});
    Node("B", {0, 0, 10});
    Link("A", "B");
    GPSRoad* road = Road();

    road->GenerateRoad();
    const Mesh* strip = MeshOf(road);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->name(), "GPSRoad_SmoothNetwork");
    // Smoothing is left at its default, but a path of two points is not subdivided. Six steps
    // would have given 14 vertices.
    EXPECT_EQ(strip->vertexCount(), 4);
    EXPECT_EQ(strip->triangleCount(), 2);

    road->buildMode = GPSRoad::BuildMode::PerConnectionQuads;
    road->GenerateRoad();
    const Mesh* quads = MeshOf(road);
    ASSERT_NE(quads, nullptr);
    EXPECT_EQ(quads->name(), "GPSRoad_PerConnection");
    // The two-way link is stored on both nodes but laid once.
    EXPECT_EQ(quads->vertexCount(), 4);
    EXPECT_EQ(quads->triangleCount(), 2);
    ExpectValidUpwardTriangles(*quads);
    // A quad's v runs from 0 to 1 over the whole link, here 10 units long, whereas the strip
    // counts world units.
    const std::vector<glm::vec2> uv{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(quads->uv(), uv);
    EXPECT_NEAR(quads->vertices()[0].y, 0.02f, 1e-6f);
}

TEST_F(GPSRoadBuild, PerConnectionLaysEachLinkOnceWhateverItsDirections) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> oneWay;
        int quads;
    };
    // Entries are counted per pair of nodes, not per direction. The last case stores three
    // entries, but B-C and C-B share one quad. A node without links, such as C in the first two
    // cases, adds nothing.
    const Case cases[] = {
        {"one way", {{"A", "B"}}, 1},
        {"two one-way links against each other", {{"A", "B"}, {"B", "A"}}, 1},
        {"a chain", {{"A", "B"}, {"B", "C"}, {"C", "B"}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearScene();
        Node("A", {0, 0, 0});
        Node("B", {10, 0, 0});
        Node("C", {10, 0, 10});
        for (const auto& [from, to] : c.oneWay) N(from)->ConnectTo(N(to), false);
        GPSRoad* road = Road();
        road->buildMode = GPSRoad::BuildMode::PerConnectionQuads;
        road->GenerateRoad();
        ASSERT_NE(MeshOf(road), nullptr);
        EXPECT_EQ(MeshOf(road)->vertexCount(), 4 * c.quads);
    }
}

TEST_F(GPSRoadBuild, TooFewNodesWarnsAndBuildsNothing) {
    Node("A", {0, 0, 0});
    GPSRoad* road = SceneObject::Create("GPSRoad")->AddComponent<GPSRoad>();
    const std::string warning = "❌ GPSRoad: GPSManager belum punya node cukup untuk generate road!";
    road->GenerateRoad();  // no manager at all
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, warning));
    // The log is emptied so that the second check cannot be met by the first warning. A manager
    // with a single node must give the same message as no manager.
    log_.Clear();
    SceneObject::Create("GPS")->AddComponent<GPSManager>();
    road->GenerateRoad();
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, warning));
    EXPECT_EQ(MeshOf(road), nullptr);
}

TEST_F(GPSRoadBuild, NothingToDrawFallsBackAndKeepsThePreviousMesh) {
    StraightChain();
    GPSRoad* road = Road();
    road->GenerateRoad();
    const Mesh* built = MeshOf(road);
    ASSERT_NE(built, nullptr);

    // The nodes still exist but have no links, so the graph yields no path. The fallback mode then
    // finds no link either, which is why a warning is followed by an error.
    for (const char* n : {"A", "B", "C", "D"}) N(n)->connections.clear();
    road->GenerateRoad();
    EXPECT_TRUE(log_.Contains(LogLevel::Warning,
                              "GPSRoad: Tidak ada path yang bisa dibentuk, fallback ke PerConnectionQuads."));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "❌ GPSRoad: Tidak ada mesh road yang tergenerate (PerConnection)!"));
    // The pointer is compared, not the contents: a failed build must leave the filter holding the
    // very same mesh.
    EXPECT_EQ(MeshOf(road), built);

    log_.Clear();
    // One path has a single point and the other none, so neither has a stretch to draw.
    road->BuildMeshFromPaths({{{0, 0, 0}}, {}});
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "❌ GPSRoad: Tidak ada vertex yang tergenerate (SmoothNetwork)!"));
    EXPECT_EQ(MeshOf(road), built);

    // The manager still lists the nodes after they are gone.
    for (const char* n : {"A", "B", "C", "D"}) DestroyImmediate(&N(n)->sceneObject());
    // Destroyed nodes are left out of the graph, so this run reports an empty graph instead of a
    // graph without paths.
    road->GenerateRoad();
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "GPSRoad: Graph kosong, fallback ke PerConnectionQuads."));
    EXPECT_EQ(MeshOf(road), built);
}

TEST_F(GPSRoadBuild, BuildsOneFrameAfterTheFirstFrameWithItsMaterial) {
    StraightChain();
    GPSRoad* road = Road();
    road->roadMaterial = AssetRef<Material>(Material::Create("Lit", "Asphalt"));
    Step();
    // After the first frame the renderer and its material are in place, but the mesh is not. It
    // appears in the second frame, with the default smoothing of 6 steps.
    EXPECT_EQ(MeshOf(road), nullptr);
    ASSERT_NE(road->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(road->GetComponent<MeshRenderer>()->sharedMaterial(), road->roadMaterial.shared());
    Step();
    ASSERT_NE(MeshOf(road), nullptr);
    EXPECT_EQ(MeshOf(road)->vertexCount(), 38);
}

TEST_F(GPSRoadBuild, NetworkBeyondSixteenBitIndicesStillBuilds) {
    // 1,700 nodes smoothed 20 times a segment make 67,962 vertices; a short
    // road beyond them has to be reached past the 16-bit range.
    constexpr int kNodes = 1700;
    GPSNode* prev = nullptr;
    for (int i = 0; i < kNodes; ++i) {
        GPSNode* node = Node("N" + std::to_string(i), {0, 0, 5.0f * static_cast<float>(i)});
        if (prev) prev->ConnectTo(node, true);
        prev = node;
    }
    Node("Far", {100, 0, 0})->ConnectTo(Node("Farther", {100, 0, 10}), true);
    GPSRoad* road = Road();
    road->smoothSubdivisions = 20;
    road->GenerateRoad();
    const Mesh* mesh = MeshOf(road);
    ASSERT_NE(mesh, nullptr);
    // The short road has two points and is not smoothed, so it adds exactly 4 vertices, for 67,966
    // in total.
    const int vertices = 2 * (1 + 20 * (kNodes - 1)) + 4;
    ASSERT_EQ(mesh->vertexCount(), vertices);
    EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt32);
    const std::vector<uint32_t> tris = mesh->triangles();
    // Each of the two strips has two triangles fewer than vertices, hence the 4.
    ASSERT_EQ(tris.size(), static_cast<size_t>(3 * (vertices - 4)));
    EXPECT_EQ(*std::max_element(tris.begin(), tris.end()), static_cast<uint32_t>(vertices - 1));
    // The last index must land on the far road, within half the band width of x = 100. An index
    // cut to 16 bits would land on the long road around x = 0.
    EXPECT_NEAR(mesh->vertices()[tris.back()].x, 100.0f, 3.5f);
    ExpectValidUpwardTriangles(*mesh);
}

TEST_F(GPSRoadBuild, EdgeKeyIsTheSameBothWaysAndEmptyWithoutANode) {
    GPSNode* a = Node("A", {0, 0, 0});
    GPSNode* b = Node("B", {1, 0, 0});
    GPSNode* c = Node("C", {2, 0, 0});
    // The key ignores direction, so the two entries of a two-way link give the same key. A missing
    // node at either end gives an empty key instead of a crash.
    EXPECT_EQ(GPSRoad::EdgeKey(a, b), GPSRoad::EdgeKey(b, a));
    EXPECT_NE(GPSRoad::EdgeKey(a, b), GPSRoad::EdgeKey(a, c));
    EXPECT_NE(GPSRoad::EdgeKey(a, b), GPSRoad::EdgeKey(b, c));
    EXPECT_EQ(GPSRoad::EdgeKey(a, nullptr), "");
    EXPECT_EQ(GPSRoad::EdgeKey(nullptr, b), "");
}

}  // namespace
}  // namespace ic::test
