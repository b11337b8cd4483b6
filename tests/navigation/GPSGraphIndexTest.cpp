#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/GPSGraphIndex.h"
#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"

namespace ic::test {
namespace {

class GraphPacking : public EngineFixture {
protected:
    GPSNode* Node(const std::string& name) { return SceneObject::Create(name)->AddComponent<GPSNode>(); }
    // A two-way chain of `count` nodes.
    std::vector<GPSNode*> Chain(size_t count) {
        std::vector<GPSNode*> chain;
        for (size_t i = 0; i < count; ++i) {
            chain.push_back(Node("N" + std::to_string(i)));
            if (i > 0) chain[i - 1]->ConnectTo(chain[i], true);
        }
        return chain;
    }
    static GPSGraphIndex::Arrays PackedInOneGo(const std::vector<Ref<GPSNode>>& list) {
        GPSGraphIndex index;
        index.Build(list);
        return index.arrays();
    }
};

// Listed nodes, an empty entry, a node listed twice, and links out to nodes the list
// lacks (one reached only through another unlisted node): the packing walks it all.
TEST_F(GraphPacking, SlicesOfAnySizeGiveTheArraysOfOneGo) {
    GPSNode* a = Node("A");
    GPSNode* b = Node("B");
    GPSNode* c = Node("C");
    GPSNode* outside = Node("Outside");
    GPSNode* further = Node("Further");
    a->ConnectTo(b, true);
    a->ConnectTo(outside, false);
    b->ConnectTo(c, false);
    outside->ConnectTo(further, false);
    further->ConnectTo(a, false);
    const std::vector<Ref<GPSNode>> list{c, nullptr, a, b, a};

    const GPSGraphIndex::Arrays whole = PackedInOneGo(list);
    EXPECT_EQ(whole.nodes, (std::vector<GPSNode*>{c, a, b, outside, further}));
    EXPECT_EQ(whole.firstLink, (std::vector<uint32_t>{0, 0, 2, 4, 5, 6}));
    EXPECT_EQ(whole.targets, (std::vector<int>{2, 3, 1, 0, 4, 1}));

    for (const size_t slice : {1u, 2u, 3u, 4u, 7u, 100u}) {
        SCOPED_TRACE("slice " + std::to_string(slice));
        GPSGraphIndex index;
        index.Begin(list);
        EXPECT_TRUE(index.packing());
        EXPECT_EQ(index.SlotOf(a), -1) << "no slots before the packing is done";
        int steps = 1;
        while (!index.Step(slice)) ++steps;
        EXPECT_TRUE(index.built());
        EXPECT_FALSE(index.packing());
        EXPECT_EQ(index.arrays(), whole);
        // Ten entries to go through: five listed, five nodes' links.
        EXPECT_EQ(steps, static_cast<int>((10 + slice - 1) / slice));
        const auto path = index.FindPath(index.SlotOf(c), index.SlotOf(further));
        EXPECT_FALSE(path) << "C's only link leads nowhere";
        EXPECT_EQ(index.FindPath(index.SlotOf(b), index.SlotOf(further)),
                  (std::vector<GPSNode*>{b, a, outside, further}));
    }
}

// The drive's graph is packed as the manager wakes; one larger than a frame's slice over
// the frames after it, and a search that cannot wait packs the rest itself.
TEST_F(GraphPacking, TheManagerPacksAsItWakesAndALargeGraphOverTheNextFrames) {
    const std::vector<GPSNode*> small = Chain(10);
    auto* gps = SceneObject::Create("GPS")->AddComponent<GPSManager>();
    EXPECT_TRUE(gps->graph().built());
    DestroyImmediate(&gps->sceneObject());
    for (GPSNode* node : small) DestroyImmediate(&node->sceneObject());

    const size_t count = 2 * GPSManager::kNodesPackedPerFrame + 100;
    const std::vector<GPSNode*> chain = Chain(count);
    gps = SceneObject::Create("GPS")->AddComponent<GPSManager>();
    EXPECT_TRUE(gps->graph().packing());
    int frames = 0;
    while (!gps->graph().built() && frames < 10) {
        Step();
        ++frames;
    }
    // Each node is listed and then has its links packed: twice the count in slices.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(gps->graph().arrays(), PackedInOneGo(gps->nodes));

    // Links edited part way: the packing starts over and holds the edit.
    DestroyImmediate(&gps->sceneObject());
    gps = SceneObject::Create("GPS")->AddComponent<GPSManager>();
    Step();
    ASSERT_TRUE(gps->graph().packing());
    chain.front()->DisconnectFrom(chain[1]);
    EXPECT_FALSE(gps->graph().packing()) << "the edit threw the half-packed graph away";
    chain[5]->ConnectTo(chain.back(), false);
    Step(5);
    ASSERT_TRUE(gps->graph().built());
    EXPECT_EQ(gps->graph().arrays(), PackedInOneGo(gps->nodes));
    const auto path = GPSManager::FindPath(chain[1], chain.back());
    ASSERT_TRUE(path);
    EXPECT_EQ(path->size(), 6u);
    EXPECT_FALSE(GPSManager::FindPath(chain[1], chain.front()));

    // A search straight after waking finds what a packed graph would.
    DestroyImmediate(&gps->sceneObject());
    gps = SceneObject::Create("GPS")->AddComponent<GPSManager>();
    ASSERT_TRUE(gps->graph().packing());
    const auto early = GPSManager::FindPath(chain[2], chain.back());
    ASSERT_TRUE(early);
    EXPECT_EQ(early->size(), 5u);
    EXPECT_TRUE(gps->graph().built());
    EXPECT_EQ(gps->graph().arrays(), PackedInOneGo(gps->nodes));
}

}  // namespace
}  // namespace ic::test
