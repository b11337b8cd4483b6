/*
 * Checks how a graph of GPS nodes is linked by hand, linked in bulk along a road, joined to
 * neighbouring roads, extended by the authoring tool and carried through a scene file. The fixture
 * places nodes and unlinked chains, a test runs an edit on them, and the outcome is read from the
 * nodes' own connection lists, flags and IDs. Edges are directed: a two-way link is an entry on
 * both nodes, so several tests look from either end. The last test stands apart from the fixture
 * and covers a static flag across engines.
 */
#include <gtest/gtest.h>

#include "navigation/GPSConnector.h"
#include "navigation/GPSNode.h"
#include "navigation/GPSTool.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/SceneWriter.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"
#include "support/HubResetCheck.h"

namespace ic::test {
namespace {

class GPSGraph : public EngineFixture {
protected:
    GPSNode* Node(const glm::vec3& at, Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create("Node", parent);
        o->transform().SetPosition(at);
        return o->AddComponent<GPSNode>();
    }
    // A chain of `count` nodes `spacing` apart along +X under a connector.
    GPSConnector* Chain(int count, float spacing, bool bidirectional, glm::vec3 origin = {}) {
        // Only places the nodes; a test calls ConnectAllChildNodes itself to link them. Chain(3,
        // 10, true) puts them at x = 0, 10 and 20.
        auto* connector = SceneObject::Create("Road")->AddComponent<GPSConnector>();
        connector->transform().SetPosition(origin);
        connector->bidirectional = bidirectional;
        for (int i = 0; i < count; ++i) Node(origin + glm::vec3(spacing * static_cast<float>(i), 0, 0), &connector->transform());
        return connector;
    }
    // The tests index this list in the order the nodes were created, which is also how the
    // connector numbers nodeID from 0.
    static std::vector<GPSNode*> NodesOf(GPSConnector* c) { return c->sceneObject().GetComponentsInChildren<GPSNode>(); }
    static std::vector<int> Targets(const GPSNode* n) {
        std::vector<int> ids;
        // An entry whose target is gone shows as -99, an ID no test expects, so a dead edge fails
        // the comparison instead of being followed.
        for (const auto& c : n->connections) ids.push_back(c.targetNode ? c.targetNode->nodeID : -99);
        return ids;
    }
};

TEST_F(GPSGraph, ConnectToKeepsItsInvariants) {
    GPSNode* a = Node({0, 0, 0});
    GPSNode* b = Node({5, 0, 0});
    // Links to itself or to nothing are ignored and leave no entry behind.
    a->ConnectTo(a, true);
    a->ConnectTo(nullptr, true);
    EXPECT_TRUE(a->connections.empty());

    a->ConnectTo(b, true);
    // A repeated link neither adds a second entry nor changes the first, which stays marked
    // two-way.
    a->ConnectTo(b, false);
    ASSERT_EQ(a->connections.size(), 1u);
    EXPECT_TRUE(a->connections[0].bidirectional);
    ASSERT_EQ(b->connections.size(), 1u);

    GPSNode* c = Node({9, 0, 0});
    GPSNode* d = Node({12, 0, 0});
    c->ConnectTo(d, false);
    // Asking again for a two-way link adds only the missing way back: c's entry keeps its one-way
    // mark, while d gains an entry marked two-way.
    c->ConnectTo(d, true);
    ASSERT_EQ(c->connections.size(), 1u);
    EXPECT_FALSE(c->connections[0].bidirectional);
    ASSERT_EQ(d->connections.size(), 1u);
    EXPECT_TRUE(d->connections[0].bidirectional);

    // Called on one end only, yet the entries on both nodes must go.
    a->DisconnectFrom(b);
    EXPECT_TRUE(a->connections.empty());
    EXPECT_TRUE(b->connections.empty());
}

TEST_F(GPSGraph, DisconnectFromNothingDropsEdgesToDestroyedNodes) {
    GPSNode* a = Node({0, 0, 0});
    GPSNode* b = Node({5, 0, 0});
    GPSNode* c = Node({8, 0, 0});
    a->ConnectTo(b, false);
    a->ConnectTo(c, false);
    DestroyImmediate(&b->sceneObject());
    // The reference to the destroyed b reads as null, so passing null picks out that entry, while
    // the one to the living c stays.
    a->DisconnectFrom(nullptr);
    ASSERT_EQ(a->connections.size(), 1u);
    EXPECT_EQ(a->connections[0].targetNode.get(), c);
}

TEST_F(GPSGraph, ChainLinksEveryPairWithinTheLimitAndMarksItsEnds) {
    struct Case {
        bool bidirectional;
        std::vector<std::vector<int>> targets;
        std::vector<bool> autoConnect;
    };
    // With nodes 15 apart, targets at 15 and 30 are linked and those at 45 are not, so node 0
    // reaches 1 and 2 but not 3. In the one-way case node 2 holds a single link and is marked for
    // auto-connection too, although it is not an end.
    const Case cases[] = {
        // The two ends are marked even when they already hold two links: a road's
        // ends are where it meets the next road, however densely it is noded.
        {true, {{1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2}}, {true, false, false, true}},
        {false, {{1, 2}, {2, 3}, {3}, {}}, {true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bidirectional);
        // The second chain lies exactly on top of the first, so its exact target lists also show
        // that a connector links only its own children.
        GPSConnector* chain = Chain(4, 15.0f, c.bidirectional);
        chain->ConnectAllChildNodes();
        EXPECT_EQ(chain->totalNodesFound, 4);
        const auto nodes = NodesOf(chain);
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(nodes[i]->nodeID, static_cast<int>(i));
            EXPECT_EQ(nodes[i]->name(), "GPS_Node_0" + std::to_string(i));
            EXPECT_EQ(Targets(nodes[i]), c.targets[i]) << "node " << i;
            EXPECT_EQ(nodes[i]->autoConnect, c.autoConnect[i]) << "node " << i;
        }
    }
    EXPECT_TRUE(log_.ContainsText("GPSConnector: 4 Node diproses. Nama & ID diperbarui."));
}

TEST_F(GPSGraph, ChainEdgeCasesSingleNodeEmptyAndLongNames) {
    GPSConnector* single = Chain(1, 10.0f, true);
    single->ConnectAllChildNodes();
    EXPECT_EQ(NodesOf(single)[0]->name(), "GPS_Node_00");
    EXPECT_TRUE(NodesOf(single)[0]->autoConnect);

    log_.Clear();
    GPSConnector* empty = Chain(0, 10.0f, true);
    // A wrong count set beforehand, so the 0 below has to come from the run itself. An empty chain
    // resets the count but logs nothing.
    empty->totalNodesFound = 9;
    empty->ConnectAllChildNodes();
    EXPECT_EQ(empty->totalNodesFound, 0);
    EXPECT_TRUE(log_.Entries().empty());

    GPSConnector* big = Chain(124, 1.0f, true, {0, 0, 500});
    big->maxConnectionDistance = 0.0f;
    big->ConnectAllChildNodes();
    // Numbers are padded to at least two digits: 7 becomes 07, while 123 keeps its three.
    EXPECT_EQ(NodesOf(big)[7]->name(), "GPS_Node_07");
    EXPECT_EQ(NodesOf(big)[123]->name(), "GPS_Node_123");
}

TEST_F(GPSGraph, RerunKeepsEdgesOtherChainsHoldIntoIt) {
    GPSConnector* first = Chain(3, 10.0f, true);
    GPSConnector* second = Chain(2, 10.0f, true, {24, 0, 0});
    first->ConnectAllChildNodes();
    second->ConnectAllChildNodes();
    GPSNode* end = NodesOf(first)[2];
    GPSNode* start = NodesOf(second)[0];
    // A one-way edge from x = 24 back to x = 20, held by the second chain's node, so linking the
    // first chain again must not remove it.
    start->ConnectTo(end, false);
    first->ConnectAllChildNodes();
    EXPECT_TRUE(start->HasEntryTo(end));

    first->DisconnectAllChildNodes();
    for (GPSNode* n : NodesOf(first)) {
        EXPECT_TRUE(n->connections.empty());
        EXPECT_FALSE(n->autoConnect);
    }
    // Disconnecting clears links and marks but leaves the node count as it was.
    EXPECT_EQ(first->totalNodesFound, 3);
}

TEST_F(GPSGraph, AutoConnectLinksOtherChainsInsideTheBoxOnly) {
    GPSConnector* own = Chain(2, 3.0f, true);
    GPSNode* lonely = Node({0, 0, 0}, &SceneObject::Create("Lonely")->transform());
    // Shows that the reach is a box and not a radius: this node is about 6.4 units away and gets
    // linked, while the one at 6 along X does not. Height has its own limit, between 0.9 and 1.5.
    GPSNode* near = Node({4, 0.9f, -4.9f}, &SceneObject::Create("Near")->transform());
    GPSNode* far = Node({6, 0, 0}, &SceneObject::Create("Far")->transform());
    GPSNode* high = Node({0, 1.5f, 0}, &SceneObject::Create("High")->transform());

    lonely->DoAutoConnect();
    // A node without entries makes one-way links.
    EXPECT_TRUE(lonely->HasEntryTo(near));
    EXPECT_FALSE(near->HasEntryTo(lonely));
    EXPECT_FALSE(lonely->HasEntryTo(far));
    EXPECT_FALSE(lonely->HasEntryTo(high));
    // Its own chain's nodes inside the box stay apart.
    own->ConnectAllChildNodes();
    GPSNode* chainStart = NodesOf(own)[0];
    // The pair is unlinked first, so an edge between them afterwards could only come from the
    // auto-connection.
    NodesOf(own)[1]->DisconnectFrom(chainStart);
    chainStart->DoAutoConnect();
    EXPECT_FALSE(chainStart->HasEntryTo(NodesOf(own)[1]));
    EXPECT_TRUE(chainStart->HasEntryTo(lonely));
    // This edge dates from lonely's own run above: chainStart had no entries left, so its run made
    // one-way links only.
    EXPECT_TRUE(lonely->HasEntryTo(chainStart));
}

TEST_F(GPSGraph, ToolFindsTheNearestNodeAndLinksNewNodesToIt) {
    auto* tool = SceneObject::Create("Tool")->AddComponent<GPSTool>();
    GPSNode* a = Node({0, 0, 0}, &tool->transform());
    // The second argument is left out of the search, and here it is the only node, so nothing is
    // found.
    EXPECT_EQ(tool->FindNearestNode({1, 0, 0}, a), nullptr);
    GPSNode* b = Node({3, 0, 0}, &tool->transform());
    GPSNode* c = Node({-3, 0, 0}, &tool->transform());
    EXPECT_EQ(tool->FindNearestNode({0, 0, 0}, a), b) << "equal distances: the first in hierarchy order";

    GPSNode* fresh = Node({-2, 0, 0}, &tool->transform());
    // The new node at -2 is 1 from c and 2 from a, so it links to c, one-way under the default
    // type.
    tool->AutoConnectNode(fresh);
    EXPECT_TRUE(fresh->HasEntryTo(c));
    EXPECT_FALSE(c->HasEntryTo(fresh));
    tool->defaultConnectionType = GPSTool::ConnectionType::TwoWay;
    GPSNode* other = Node({2.5f, 0, 0}, &tool->transform());
    // At 2.5 the nearest is b, half a unit away; the two-way type also gives b an entry back.
    tool->AutoConnectNode(other);
    EXPECT_TRUE(b->HasEntryTo(other));

    GPSTool::GlobalParentTarget = &SceneObject::Create("Authoring")->transform();
    // A parent target without children gives no root; once the "GPS" child exists, that child is
    // the root.
    EXPECT_EQ(tool->GetRoot(), nullptr);
    SceneObject* category = SceneObject::Create("GPS", GPSTool::GlobalParentTarget.get());
    EXPECT_EQ(tool->GetRoot(), &category->transform());
}

TEST_F(GPSGraph, TheGraphIsSavedWithTheSceneAndReadBackWithItsEdges) {
    GPSConnector* chain = Chain(3, 10.0f, false);
    chain->ConnectAllChildNodes();
    // The file name must match the scene name loaded next, "Graph".
    ASSERT_TRUE(SceneWriter::Save(SceneWriter::WriteScene(engine_->Scenes().GetActiveScene()),
                                  assets_.Path() / "scenes" / "Graph.json"));
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Graph"));
    auto* loaded = FindObjectOfType<GPSConnector>();
    ASSERT_NE(loaded, nullptr);
    const auto nodes = NodesOf(loaded);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(Targets(nodes[0]), (std::vector<int>{1, 2}));
    // Compares the objects and not just their IDs: a loaded edge must point at the node loaded
    // with it.
    EXPECT_EQ(nodes[0]->connections[0].targetNode.get(), nodes[1]);
    EXPECT_FALSE(nodes[0]->connections[0].bidirectional);
    EXPECT_TRUE(nodes[2]->autoConnect);
}

TEST(GPSVisuals, EveryEngineStartsWithThemShown) {
    // The flag is static and so outlives an engine. The case pairs a function that spoils it with
    // one that tells whether it is back to shown.
    const HubCase hubs[] = {
        {"GPSNode", [] { GPSNode::showGPSVisuals = false; }, [] { return GPSNode::showGPSVisuals; }},
    };
    ExpectEnginesResetHubs(hubs);
}

}  // namespace
}  // namespace ic::test
