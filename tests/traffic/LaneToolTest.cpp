/*
 * Tests the traffic lane tool from plain geometry up to linked lanes. The geometry tests call the
 * static resampling and offset functions on bare points. The LaneTool tests create a tool under an
 * engine, set its fields, rebuild, and then read back the child objects, their waypoints and the
 * warnings logged. The last tests work on TrafficPath itself: finding next paths, choosing
 * spawnable nodes and facing along the lane. Tables of cases run inside one engine, so several
 * loops destroy their objects before the next case.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/core/Maths.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"
#include "traffic/LaneAuthoring.h"
#include "traffic/TrafficMultiPathTool.h"
#include "traffic/TrafficNode.h"
#include "traffic/TrafficPath.h"

namespace ic::test {
namespace {

using Points = std::vector<glm::vec3>;
using Flow = TrafficMultiPathTool::LaneFlowMode;

// The size check is an ASSERT, so a mismatch leaves this helper before the loop can index past the
// shorter list; the calling test still goes on.
void ExpectPoints(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(glm::distance(actual[i], expected[i]), 0.0f, 1e-4f) << "point " << i;
    }
}

class LaneTool : public EngineFixture {
protected:
    // Only fills in the fields; no lanes exist until a test calls RebuildAllLanes. Control points
    // are relative to the tool, so a parent's position shifts the lanes built from them.
    TrafficMultiPathTool* Tool(Points controlPoints, int laneCount = 2, Transform* parent = nullptr) {
        auto* tool = SceneObject::Create("MultiTraffic", parent)->AddComponent<TrafficMultiPathTool>();
        tool->controlPoints = std::move(controlPoints);
        tool->laneCount = laneCount;
        return tool;
    }
    // Null both when no child has the name and when the child carries no TrafficPath, so tests can
    // assert on one result.
    static TrafficPath* Lane(const TrafficMultiPathTool* tool, const std::string& name) {
        Transform* t = tool->transform().Find(name);
        return t ? t->GetComponent<TrafficPath>() : nullptr;
    }
    static Points WorldNodes(const TrafficPath& lane) {
        Points p;
        for (const Ref<Transform>& node : lane.waypoints) p.push_back(node->position());
        return p;
    }
    static std::vector<std::string> ChildNames(const Transform& t) {
        std::vector<std::string> names;
        for (const Transform* c : t.children()) names.push_back(c->sceneObject().name());
        return names;
    }
    // A hand-made lane of nodes at the given places.
    static TrafficPath* HandLane(const std::string& name, const Points& nodes) {
        auto* lane = SceneObject::Create(name)->AddComponent<TrafficPath>();
        for (size_t i = 0; i < nodes.size(); ++i) {
            SceneObject* node = SceneObject::Create("Node" + std::to_string(i + 1), &lane->transform());
            node->transform().SetPosition(nodes[i]);
            lane->waypoints.emplace_back(&node->transform());
        }
        return lane;
    }
};

// Index 0 is the leftmost lane, and numbers grow outwards from the centre. Only an odd count has a
// plain "Traffic" lane in the middle, and a single lane on each side goes without a number. Names
// depend on the count alone, so the tool needs no control points here.
TEST_F(LaneTool, LanesAreNamedByTheirSide) {
    const std::vector<std::vector<std::string>> expected{
        {"Traffic"},
        {"TrafficLeft", "TrafficRight"},
        {"TrafficLeft1", "Traffic", "TrafficRight1"},
        {"TrafficLeft2", "TrafficLeft1", "TrafficRight1", "TrafficRight2"},
        {"TrafficLeft2", "TrafficLeft1", "Traffic", "TrafficRight1", "TrafficRight2"},
    };
    TrafficMultiPathTool* tool = Tool({});
    for (size_t count = 1; count <= expected.size(); ++count) {
        tool->laneCount = static_cast<int>(count);
        std::vector<std::string> names;
        for (int i = 0; i < tool->laneCount; ++i) names.push_back(tool->GetLaneName(i));
        EXPECT_EQ(names, expected[count - 1]) << count << " lanes";
    }
}

TEST(LaneGeometry, ResamplesEveryNodeSpacingAndKeepsTheEnd) {
    struct Case {
        Points line;
        float spacing;
        Points expected;
    };
    // A 12 unit line at spacing 5 gives 0, 5, 10 and then its end at 12, a short last gap. A 10
    // unit line ends exactly on a step, and the end must not appear twice. In the corner case 3
    // units are used up before the turn, so the next point lies 2 units past it, at (2, 0, 3). A
    // single point or a spacing of zero or less gives an empty result.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 12}}, 5, {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}, {0, 0, 12}}},
        {{{0, 0, 0}, {0, 0, 10}}, 5, {{0, 0, 0}, {0, 0, 5}, {0, 0, 10}}},
        // The carried length runs on round a corner.
        {{{0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, 5, {{0, 0, 0}, {2, 0, 3}, {4, 0, 3}}},
        {{{0, 0, 0}}, 5, {}},
        {{{0, 0, 0}, {0, 0, 10}}, 0, {}},
        {{{0, 0, 0}, {0, 0, 10}}, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line.size() << " points, spacing " << c.spacing);
        ExpectPoints(TrafficMultiPathTool::ResampleEvenly(c.line, c.spacing), c.expected);
    }
}

TEST(LaneGeometry, OffsetsToTheRightOfTheDrawingDirection) {
    struct Case {
        glm::vec3 direction;
        float offset;
        glm::vec3 shift;
    };
    // For a direction (x, 0, z) the right-hand side is (z, 0, -x). Going east, (1, 0, 0), right is
    // (0, 0, -1), so an offset of 2 shifts by (0, 0, -2). Going west with -2 gives the same shift,
    // because both the side and the sign flip.
    const Case cases[] = {
        {{0, 0, 1}, 2, {2, 0, 0}},
        {{0, 0, 1}, -2, {-2, 0, 0}},
        {{1, 0, 0}, 2, {0, 0, -2}},
        {{-1, 0, 0}, -2, {0, 0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction.x << "," << c.direction.z << " by " << c.offset);
        // Three points in a straight line put an inner point to the test as well as both ends;
        // with no turn, the smooth fraction has nothing to blend.
        const Points line{{0, 0, 0}, c.direction * 5.0f, c.direction * 10.0f};
        Points expected;
        for (const glm::vec3& p : line) expected.push_back(p + c.shift);
        ExpectPoints(TrafficMultiPathTool::OffsetPolyline(line, c.offset, 0.15f), expected);
    }
}

TEST(LaneGeometry, CornerOffsetFollowsTheIncomingSegmentByTheSmoothFraction) {
    // North, then east: at the corner the direction has turned 0.15 of the 90 degrees.
    const Points corner{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
    const Points out = TrafficMultiPathTool::OffsetPolyline(corner, 2.0f, 0.15f);
    ASSERT_EQ(out.size(), 3u);
    // 0.15 of 90 degrees is 13.5, so the tangent is about (0.233, 0, 0.972) and right is about
    // (0.972, 0, -0.233). Two units along it move the corner from (0, 0, 10) to about (1.945, 0,
    // 9.533).
    const float turn = glm::radians(90.0f * 0.15f);
    const glm::vec3 tangent(std::sin(turn), 0, std::cos(turn));
    const glm::vec3 right(tangent.z, 0, -tangent.x);
    EXPECT_NEAR(glm::distance(out[1], corner[1] + right * 2.0f), 0.0f, 1e-4f);
    // The end point takes the direction of the last segment in full: right of east is -z, so z
    // goes from 10 to 8.
    EXPECT_NEAR(glm::distance(out[2], glm::vec3(10, 0, 8)), 0.0f, 1e-4f);
}

TEST_F(LaneTool, BuildsEvenlySpacedLanesOfNamedNodes) {
    SceneObject* road = SceneObject::Create("Road");
    // Moving the parent shows that control points are local while the nodes are compared in world
    // space. The two lanes lie 2 units either side of the line, at x 98 and 102, and 20 units at
    // the default spacing give five nodes.
    road->transform().SetPosition({100, 3, 0});
    TrafficMultiPathTool* tool = Tool({{0, 0, 0}, {0, 0, 20}}, 2, &road->transform());
    tool->childTrafficDirection = TrafficPath::TrafficDirection::RightHand;
    tool->RebuildAllLanes();

    EXPECT_EQ(ChildNames(tool->transform()), (std::vector<std::string>{"TrafficLeft", "TrafficRight"}));
    TrafficPath* left = Lane(tool, "TrafficLeft");
    ASSERT_NE(left, nullptr);
    ExpectPoints(WorldNodes(*left), {{98, 3, 0}, {98, 3, 5}, {98, 3, 10}, {98, 3, 15}, {98, 3, 20}});
    EXPECT_EQ(ChildNames(left->transform()), (std::vector<std::string>{"Node1", "Node2", "Node3", "Node4", "Node5"}));
    for (const Ref<Transform>& node : left->waypoints) EXPECT_NE(node->GetComponent<TrafficNode>(), nullptr);
    // The lane object itself sits on its first node, not at the tool's origin.
    EXPECT_NEAR(glm::distance(left->transform().position(), glm::vec3(98, 3, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(left->trafficDirection, TrafficPath::TrafficDirection::RightHand);
    ExpectPoints(WorldNodes(*Lane(tool, "TrafficRight")),
                 {{102, 3, 0}, {102, 3, 5}, {102, 3, 10}, {102, 3, 15}, {102, 3, 20}});
}

TEST_F(LaneTool, TwoWayFlowTurnsOneSideAgainstTheDrawingDirection) {
    struct Case {
        int lanes;
        bool rightSideGoesBackward;
        Flow flow;
        std::vector<std::pair<std::string, bool>> forward;  // lane name, runs with the drawing
    };
    // With an odd count the middle lane follows the drawing whichever side is turned. The last
    // case sets rightSideGoesBackward under one-way flow to show that the flag then has no effect.
    const Case cases[] = {
        {2, true, Flow::TwoWay, {{"TrafficLeft", true}, {"TrafficRight", false}}},
        {3, true, Flow::TwoWay, {{"TrafficLeft1", true}, {"Traffic", true}, {"TrafficRight1", false}}},
        {3, false, Flow::TwoWay, {{"TrafficLeft1", false}, {"Traffic", true}, {"TrafficRight1", true}}},
        {2, true, Flow::OneWay, {{"TrafficLeft", true}, {"TrafficRight", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lanes << " lanes, backward right " << c.rightSideGoesBackward);
        TrafficMultiPathTool* tool = Tool({{0, 0, 0}, {0, 0, 20}}, c.lanes);
        tool->laneFlow = c.flow;
        tool->rightSideGoesBackward = c.rightSideGoesBackward;
        tool->RebuildAllLanes();
        for (const auto& [name, forward] : c.forward) {
            const TrafficPath* lane = Lane(tool, name);
            ASSERT_NE(lane, nullptr) << name;
            const float startZ = lane->waypoints.front()->position().z;
            const float endZ = lane->waypoints.back()->position().z;
            // A lane that runs backward holds its waypoints in reverse, from z 20 down to 0, so
            // comparing its two ends tells the direction.
            EXPECT_EQ(endZ > startZ, forward) << name;
            // The lane object sits where its traffic starts, so a backward lane has its origin at
            // the far end of the drawing.
            EXPECT_NEAR(glm::distance(lane->transform().position(), lane->waypoints.front()->position()), 0.0f, 1e-4f);
        }
        DestroyImmediate(&tool->sceneObject());
    }
}

TEST_F(LaneTool, RebuildReusesLanesAndDropsSurplusOnes) {
    TrafficMultiPathTool* tool = Tool({{0, 0, 0}, {0, 0, 20}}, 3);
    tool->RebuildAllLanes();
    TrafficPath* centre = Lane(tool, "Traffic");
    // Neither of these children is a lane the tool has just built, and the next rebuild removes
    // both along with the surplus side lanes.
    SceneObject::Create("Lane 1", &tool->transform());
    SceneObject::Create("Sign", &tool->transform());

    tool->laneCount = 1;
    tool->controlPoints = {{0, 0, 0}, {0, 0, 10}};
    tool->RebuildAllLanes();
    EXPECT_EQ(ChildNames(tool->transform()), (std::vector<std::string>{"Traffic"}));
    // The same component must survive the rebuild, so a pointer or reference held to a lane that
    // is still wanted stays good.
    EXPECT_EQ(Lane(tool, "Traffic"), centre);
    EXPECT_EQ(centre->waypoints.size(), 3u);
    // 10 units at spacing 5 need three nodes; counting the children as well as the waypoints shows
    // that the two spare node objects went too.
    EXPECT_EQ(centre->transform().childCount(), 3);

    // A centre line of one point, or of points on top of each other, has no
    // direction: the lanes stay as they are.
    for (const Points& line : {Points{{0, 0, 0}}, Points{{0, 0, 0}, {0, 0, 0.005f}}}) {
        tool->controlPoints = line;
        tool->RebuildAllLanes();
        EXPECT_EQ(centre->waypoints.size(), 3u) << line.size() << " points";
    }
    // Two centre lines were refused, yet the whole test leaves a single warning.
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
}

TEST_F(LaneTool, NodeSpacingThatIsNotPositiveIsRefusedWithOneWarning) {
    for (float spacing : {0.0f, -1.0f}) {
        SCOPED_TRACE(spacing);
        // Each spacing counts its warnings from zero, since the capture lasts for the whole test.
        log_.Clear();
        TrafficMultiPathTool* tool = Tool({{0, 0, 0}, {0, 0, 20}});
        tool->RebuildAllLanes();
        TrafficPath* left = Lane(tool, "TrafficLeft");
        ASSERT_NE(left, nullptr);

        tool->nodeSpacing = spacing;
        // Asking for a third lane makes a partial rebuild visible: a refused one must leave both
        // the two old lanes and their five nodes untouched.
        tool->laneCount = 3;
        tool->RebuildAllLanes();
        tool->RebuildAllLanes();
        EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
        EXPECT_EQ(ChildNames(tool->transform()), (std::vector<std::string>{"TrafficLeft", "TrafficRight"}));
        EXPECT_EQ(left->waypoints.size(), 5u);

        // Finishing keeps the tool, and its centre line, until the spacing is mended.
        tool->FinishAndRemoveSelf();
        ASSERT_NE(tool->sceneObject().GetComponent<TrafficMultiPathTool>(), nullptr);

        // With a valid spacing the pending change to three lanes goes through, and 20 units at
        // spacing 10 give the new middle lane three nodes.
        tool->nodeSpacing = 10.0f;
        tool->RebuildAllLanes();
        EXPECT_EQ(Lane(tool, "Traffic")->waypoints.size(), 3u);
        tool->nodeSpacing = spacing;
        tool->RebuildAllLanes();
        // The count of 2 covers the whole round, so the repeated rebuild and the refused finish
        // added no warning of their own.
        EXPECT_EQ(log_.Count(LogLevel::Warning), 2) << "warns again once it was mended in between";
        DestroyImmediate(&tool->sceneObject());
    }
}

TEST_F(LaneTool, FinishingLeavesPlainLanes) {
    TrafficMultiPathTool* tool = Tool({{0, 0, 0}, {0, 0, 20}});
    tool->RebuildAllLanes();
    for (const char* name : {"TrafficLeft", "TrafficRight"}) Lane(tool, name)->editMode = true;
    // Taken while the tool still exists: finishing removes the component but keeps its object, and
    // the lanes are looked up through that object afterwards.
    Transform& folder = tool->transform();
    // The line is lengthened without a rebuild, so the seven nodes expected below (30 / 5 + 1) can
    // only come from finishing.
    tool->controlPoints.push_back({0, 0, 30});
    tool->FinishAndRemoveSelf();
    EXPECT_EQ(folder.GetComponent<TrafficMultiPathTool>(), nullptr);
    for (const char* name : {"TrafficLeft", "TrafficRight"}) {
        TrafficPath* lane = folder.Find(name)->GetComponent<TrafficPath>();
        EXPECT_FALSE(lane->editMode) << name;
        EXPECT_EQ(lane->waypoints.size(), 7u) << name << " rebuilt from the last centre line";
    }
}

TEST_F(LaneTool, AutoNumberGivesTheNextFreeNumber) {
    struct Case {
        std::string name;
        std::vector<std::string> siblings;
        std::vector<std::string> siblingTools;
        std::string expected;
    };
    // The new number is one above the highest among the siblings, so 2 and 7 give 8 and the gaps
    // stay unused. A number in brackets, as in "(3)", does not count as already numbered. Names
    // other than MultiTraffic are left alone, and so is a number too large for a 32-bit int.
    const Case cases[] = {
        {"MultiTraffic (3)", {"MultiTraffic 2", "MultiTraffic 7"}, {}, "MultiTraffic 8"},
        {"MultiTraffic", {}, {}, "MultiTraffic 1"},
        {"Road", {"MultiTraffic 2"}, {}, "Road"},
        // A numbered tool alone under its parent keeps its number.
        {"MultiTraffic 4", {"MultiTraffic 9"}, {}, "MultiTraffic 4"},
        // A copy with the same number is renumbered.
        {"MultiTraffic 4", {}, {"MultiTraffic 4"}, "MultiTraffic 5"},
        {"MultiTraffic 99999999999", {}, {}, "MultiTraffic 99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* parent = SceneObject::Create("Roads");
        for (const std::string& s : c.siblings) SceneObject::Create(s, &parent->transform());
        // These siblings carry the tool, unlike the plain ones above; that is what tells a copied
        // tool from an object that merely has a similar name.
        for (const std::string& s : c.siblingTools) {
            SceneObject::Create(s, &parent->transform())->AddComponent<TrafficMultiPathTool>();
        }
        auto* tool = SceneObject::Create(c.name, &parent->transform())->AddComponent<TrafficMultiPathTool>();
        tool->EnsureAutoNumber();
        EXPECT_EQ(tool->sceneObject().name(), c.expected);
        DestroyImmediate(parent);
    }
    auto* loose = SceneObject::Create("MultiTraffic")->AddComponent<TrafficMultiPathTool>();
    loose->EnsureAutoNumber();
    EXPECT_EQ(loose->sceneObject().name(), "MultiTraffic") << "no parent, no number";
}

TEST_F(LaneTool, ConsecutivePiecesLinkTheirSameNamedLanesOnTheFirstFrame) {
    struct Case {
        Flow flow;
        // piece, lane -> piece, lane it continues on
        std::vector<std::pair<std::string, std::string>> links;
    };
    // The pieces meet at z 20. One-way lanes both lead from piece 1 into piece 2. In two-way flow
    // the right lane runs backward, so piece 2's right lane ends at z 20, where piece 1's begins,
    // and the link points the other way.
    const Case cases[] = {
        {Flow::OneWay, {{"1 TrafficLeft", "2 TrafficLeft"}, {"1 TrafficRight", "2 TrafficRight"}}},
        {Flow::TwoWay, {{"1 TrafficLeft", "2 TrafficLeft"}, {"2 TrafficRight", "1 TrafficRight"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flow));
        SceneObject* roads = SceneObject::Create("Roads");
        std::vector<TrafficPath*> first =
            FinishLanes(BuildLanes(&roads->transform(), {{0, 0, 0}, {0, 0, 20}}, 2, 4.0f, c.flow));
        std::vector<TrafficPath*> second =
            FinishLanes(BuildLanes(&roads->transform(), {{0, 0, 20}, {0, 0, 40}}, 2, 4.0f, c.flow));
        ASSERT_EQ(first.size(), 2u);
        ASSERT_EQ(second.size(), 2u);
        EXPECT_EQ(ChildNames(roads->transform()), (std::vector<std::string>{"MultiTraffic 1", "MultiTraffic 2"}));
        EXPECT_EQ(roads->GetComponentInChildren<TrafficMultiPathTool>(), nullptr);
        // Reads a key such as "2 TrafficRight": the first character picks the piece and the text
        // from index 2 picks the lane. It relies on the lanes being returned from left to right.
        const auto lane = [&](const std::string& key) {
            const auto& piece = key[0] == '1' ? first : second;
            return piece[key.substr(2) == "TrafficLeft" ? 0 : 1];
        };
        // Set before the first frame, because the linking happens when the paths start.
        for (TrafficPath* p : first) p->autoNextPath = true;
        for (TrafficPath* p : second) p->autoNextPath = true;
        Step();
        for (const char* key : {"1 TrafficLeft", "1 TrafficRight", "2 TrafficLeft", "2 TrafficRight"}) {
            // A lane with no entry in the table expects an empty list, so stray links fail the
            // test too.
            std::vector<TrafficPath*> expected;
            for (const auto& [from, to] : c.links) {
                if (from == key) expected.push_back(lane(to));
            }
            std::vector<TrafficPath*> actual;
            for (const Ref<TrafficPath>& p : lane(key)->nextPaths) actual.push_back(p.get());
            EXPECT_EQ(actual, expected) << key;
        }
        // The next case lays lanes of the same names in the same places, and lanes left over here
        // would be within reach of them.
        DestroyImmediate(roads);
    }
}

TEST_F(LaneTool, NextPathsReachTwentyFiveUnitsOfTheSameName) {
    TrafficPath* lane = HandLane("TrafficLeft", {{0, 0, 0}, {0, 0, 10}});
    // The first lane ends at z 10, so a start at 35 is exactly 25 away and counts, while the one
    // at 35.01 does not. The lane at z 12 is near enough but has another name.
    TrafficPath* atReach = HandLane("TrafficLeft", {{0, 0, 35}, {0, 0, 45}});
    HandLane("TrafficLeft", {{0, 0, 35.01f}, {0, 0, 45}});
    HandLane("TrafficRight", {{0, 0, 12}, {0, 0, 20}});
    TrafficPath* gone = HandLane("TrafficLeft", {{0, 0, 11}, {0, 0, 20}});
    // The list starts with a path about to be destroyed and one that will be found again. The dead
    // entry must go and the other must not be doubled, even after two searches. The lane's own
    // start is only 10 units from its end, yet it is not linked to itself.
    lane->nextPaths = {gone, atReach};
    DestroyImmediate(&gone->sceneObject());

    lane->AutoFindNextPaths_ExactName();
    lane->AutoFindNextPaths_ExactName();
    ASSERT_EQ(lane->nextPaths.size(), 1u);
    EXPECT_EQ(lane->nextPaths[0].get(), atReach);
}

TEST_F(LaneTool, SpawnableNodesSkipTheClampedEnds) {
    struct Case {
        int nodes;
        bool skipEndpoints;
        int skipStart;
        int skipEnd;
        std::vector<bool> spawnable;  // for indices -1 .. nodes
    };
    // Each skip count is clamped to 0 .. nodes - 1. With three nodes, 9 and -4 become 2 and 0,
    // leaving only index 2; -1 and 9 become 0 and 2, leaving only index 0. Two nodes with one
    // skipped at each end leave none. With skipEndpoints off, the counts are ignored.
    const Case cases[] = {
        {4, true, 1, 1, {false, false, true, true, false, false}},
        {2, true, 1, 1, {false, false, false, false}},
        {3, false, 1, 1, {false, true, true, true, false}},
        {3, true, 9, -4, {false, false, false, true, false}},
        {3, true, -1, 9, {false, true, false, false, false}},
        {0, true, 1, 1, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nodes << " nodes, skip " << c.skipStart << "/" << c.skipEnd);
        Points places;
        for (int i = 0; i < c.nodes; ++i) places.push_back({0, 0, 5.0f * static_cast<float>(i)});
        TrafficPath* lane = HandLane("Traffic", places);
        lane->skipEndpoints = c.skipEndpoints;
        lane->skipStartNodes = c.skipStart;
        lane->skipEndNodes = c.skipEnd;
        std::vector<bool> actual;
        // Runs one index past either end, so out-of-range indices, and a lane without nodes, must
        // answer false.
        for (int i = -1; i <= c.nodes; ++i) actual.push_back(lane->IsSpawnableIndex(i));
        EXPECT_EQ(actual, c.spawnable);
    }
}

TEST_F(LaneTool, SpawnRotationLooksAlongTheLane) {
    TrafficPath* lane = HandLane("Traffic", {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {10, 0, 10.05f}});
    const glm::quat turned = maths::EulerToQuat({0, 45, 0});
    // Every node is turned by 45 degrees, so at nodes 0 and 3, where the lane runs east and north,
    // a node's own rotation cannot pass for the lane's direction.
    for (const Ref<Transform>& node : lane->waypoints) node->SetRotation(turned);
    const auto forward = [&](int i) { return lane->GetPathRotationAt(i) * glm::vec3(0, 0, 1); };

    EXPECT_NEAR(glm::distance(forward(0), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    // The two raw differences add up: half way between east and north.
    EXPECT_NEAR(glm::distance(forward(1), glm::normalize(glm::vec3(1, 0, 1))), 0.0f, 1e-5f);
    // 0.05 units of lane are too little to face along: the node's own rotation.
    EXPECT_NEAR(glm::distance(forward(3), turned * glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
    // Index 4 is one past the last node and gives the identity rotation.
    EXPECT_EQ(lane->GetPathRotationAt(4), glm::identity<glm::quat>());
    lane->alignToPathDirection = false;
    EXPECT_NEAR(glm::distance(forward(0), turned * glm::vec3(0, 0, 1)), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace ic::test
