/*
 * Checks how the GPS manager finds paths, nearest nodes, destinations and cranes. FindPath is
 * static and works with or without a manager in the scene, so the basic search runs both ways,
 * while the other tests add a manager first or midway. Links made or removed through the nodes'
 * own methods reach the search by themselves; code that edits a node's connections directly has to
 * call GraphChanged before the next search.
 */
#include <gtest/gtest.h>

#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

namespace ic::test {
namespace {

class PathFinding : public EngineFixture {
protected:
    GPSNode* Node(const char* name, glm::vec3 at = {}) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        return o->AddComponent<GPSNode>();
    }
    // No path and an empty path both come out as an empty list, so tests for unreachable nodes
    // check the optional itself.
    static std::vector<std::string> Names(const std::optional<std::vector<GPSNode*>>& path) {
        std::vector<std::string> names;
        if (path) {
            for (GPSNode* n : *path) names.push_back(n->name());
        }
        return names;
    }
};

// With a manager the search runs over its packed graph, without one over the nodes
// themselves: both must find the same paths.
class PathSearch : public PathFinding, public ::testing::WithParamInterface<bool> {
protected:
    // Called after the nodes are made and linked, so the manager starts with the whole graph in
    // view.
    void ManagerIfAsked() {
        if (GetParam()) SceneObject::Create("GPS")->AddComponent<GPSManager>();
    }
};

TEST_P(PathSearch, BreadthFirstOverDirectedEdges) {
    GPSNode* a = Node("A");
    GPSNode* b = Node("B");
    GPSNode* c = Node("C");
    GPSNode* d = Node("D");
    GPSNode* e = Node("E");
    // Two routes of three nodes from A to D: through B (listed first) and through C.
    a->ConnectTo(b, false);
    a->ConnectTo(c, false);
    b->ConnectTo(d, false);
    c->ConnectTo(d, false);
    // A long way round with more nodes loses.
    d->ConnectTo(e, false);
    ManagerIfAsked();
    // Both ways have two links; B wins because A lists it before C. Swapping the two ConnectTo
    // calls would change the answer.
    EXPECT_EQ(Names(GPSManager::FindPath(a, d)), (std::vector<std::string>{"A", "B", "D"}));
    // A node reaches itself by a path of one node, which is not the same as no path.
    EXPECT_EQ(Names(GPSManager::FindPath(a, a)), (std::vector<std::string>{"A"}));
    // Only against the one-way edges: unreachable.
    EXPECT_FALSE(GPSManager::FindPath(e, a));
    EXPECT_FALSE(GPSManager::FindPath(nullptr, a));
    EXPECT_FALSE(GPSManager::FindPath(a, nullptr));

    GPSNode* f = Node("F");
    b->ConnectTo(f, false);
    f->ConnectTo(e, false);
    a->ConnectTo(e, false);
    // The direct link beats A-B-D-E and A-B-F-E although it was added last: fewer links count
    // before the order of the list.
    EXPECT_EQ(Names(GPSManager::FindPath(a, e)), (std::vector<std::string>{"A", "E"}));
}

// Bool() runs each PathSearch test twice, first without a manager and then with one.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutManager, PathSearch, ::testing::Bool());

TEST_F(PathFinding, ThePackedGraphFollowsEveryEditOfTheLinks) {
    GPSNode* a = Node("A");
    GPSNode* b = Node("B");
    GPSNode* c = Node("C");
    GPSNode* d = Node("D");
    a->ConnectTo(b, true);
    b->ConnectTo(c, true);
    c->ConnectTo(d, true);
    SceneObject::Create("GPS")->AddComponent<GPSManager>();
    EXPECT_EQ(Names(GPSManager::FindPath(a, d)), (std::vector<std::string>{"A", "B", "C", "D"}));

    // The search above has already used the graph, so from here on each answer shows whether an
    // edit gets through to it.
    a->ConnectTo(c, false);
    EXPECT_EQ(Names(GPSManager::FindPath(a, d)), (std::vector<std::string>{"A", "C", "D"}));
    a->DisconnectFrom(c);
    EXPECT_EQ(Names(GPSManager::FindPath(a, d)), (std::vector<std::string>{"A", "B", "C", "D"}));

    // A node made after the manager listed its nodes is walked when a link leads to it.
    GPSNode* late = Node("Late");
    a->ConnectTo(late, false);
    late->ConnectTo(d, false);
    // Two links by way of Late beat the three through B and C.
    EXPECT_EQ(Names(GPSManager::FindPath(a, d)), (std::vector<std::string>{"A", "Late", "D"}));
    // And one no link leads to is still searched from.
    GPSNode* loose = Node("Loose");
    // Writing to the list directly goes round ConnectTo, so GraphChanged has to announce the edit.
    loose->connections.push_back({a, false});
    GPSManager::GraphChanged();
    EXPECT_EQ(Names(GPSManager::FindPath(loose, b)), (std::vector<std::string>{"Loose", "A", "B"}));
    // The link runs from Loose to A and not back.
    EXPECT_FALSE(GPSManager::FindPath(a, loose));

    // A still had a link to Late; once the node is destroyed the search falls back to the longer
    // way instead of following it.
    DestroyImmediate(&late->sceneObject());
    EXPECT_EQ(Names(GPSManager::FindPath(a, d)), (std::vector<std::string>{"A", "B", "C", "D"}));
    // C was the last way to D, so now there is no path.
    DestroyImmediate(&c->sceneObject());
    EXPECT_FALSE(GPSManager::FindPath(a, d));

    EXPECT_EQ(Names(GPSManager::FindPath(b, a)), (std::vector<std::string>{"B", "A"}));
    // Clears one side of a two-way link. Each node keeps its own entry, so B no longer reaches A
    // while A still reaches B.
    b->connections.clear();
    GPSManager::GraphChanged();
    EXPECT_FALSE(GPSManager::FindPath(b, a));
    EXPECT_EQ(Names(GPSManager::FindPath(a, b)), (std::vector<std::string>{"A", "B"}));
}

TEST_F(PathFinding, NearestNodeScansEveryLiveNodeAndTheEarliestWinsTies) {
    auto* gps = SceneObject::Create("GPS")->AddComponent<GPSManager>();
    // With no nodes the answer is null, which callers have to expect.
    EXPECT_EQ(gps->GetNearestNode({0, 0, 0}), nullptr);
    GPSNode* left = Node("Left", {-2, 0, 0});
    GPSNode* right = Node("Right", {2, 0, 0});
    Node("Far", {9, 0, 0});
    gps->RefreshNodes();
    // Left and Right are both 2 away; Left was made first.
    EXPECT_EQ(gps->GetNearestNode({0, 0, 0}), left);
    EXPECT_EQ(gps->GetNearestNode({1.5f, 0, 0}), right);
    DestroyImmediate(&left->sceneObject());
    // The destroyed node is passed over with no new call to RefreshNodes.
    EXPECT_EQ(gps->GetNearestNode({0, 0, 0}), right);
}

TEST_F(PathFinding, DestinationsAreTheCitySpawnPointsHandedOver) {
    SceneObject* city0 = SceneObject::Create("Kota0");
    SceneObject* city1 = SceneObject::Create("Kota1");
    auto* gps = SceneObject::Create("GPS")->AddComponent<GPSManager>();
    // The null entry keeps its index: 2 is within the list but is no valid destination.
    gps->citySpawnPoints = {&city0->transform(), &city1->transform(), nullptr};
    Step();

    gps->SetDestination(1);
    EXPECT_EQ(gps->currentDestinationIndex, 1);
    EXPECT_TRUE(log_.ContainsText("GPSManager tujuan: 1 | Kota1"));
    // Below the list, on the null entry and past the end: each is refused with a warning and the
    // earlier choice stays.
    for (int bad : {-1, 2, 3}) {
        gps->SetDestination(bad);
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, "Destination index tidak valid: " + std::to_string(bad)));
        EXPECT_EQ(gps->currentDestinationIndex, 1);
    }
    EXPECT_EQ(gps->GetCurrentDestination(), &city1->transform());
}

TEST_F(PathFinding, CranesComeFromTheirTagAndTheNearestIsNamed) {
    SceneObject* near = SceneObject::Create("CraneNear");
    near->SetTag("Crane");
    near->transform().SetPosition({5, 0, 0});
    SceneObject* far = SceneObject::Create("CraneFar");
    far->SetTag("Crane");
    far->transform().SetPosition({50, 0, 0});
    auto* gps = SceneObject::Create("GPS")->AddComponent<GPSManager>();
    SceneObject* player = SceneObject::Create("Player");
    // Both cranes were tagged before the manager was added, and it has them without a Step.
    EXPECT_EQ(gps->cranePoints.size(), 2u);
    EXPECT_EQ(gps->GetNearestCrane(player), &near->transform());
    EXPECT_EQ(gps->GetNearestCrane(nullptr), nullptr);
}

}  // namespace
}  // namespace ic::test
