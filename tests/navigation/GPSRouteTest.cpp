/*
 * Builds GPS routes over small hand-laid node graphs and checks the ribbon mesh, the arrows and
 * the warnings that come out. The usual order is: lay nodes and have the manager list them, add
 * cities, place the vehicle, then either call RequestPath for a build at once or Step to let the
 * route ask by itself. The search runs between the nodes nearest the vehicle and the destination,
 * and the ribbon adds a stretch at either end to reach the vehicle and the city. Two tests leave
 * the scene out and check the ribbon geometry alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "navigation/GPSRoute.h"
#include "navigation/RouteRibbon.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace ic::test {
namespace {

// Warnings() compares whole texts, so both constants must match the logged messages to the letter.
constexpr const char* kNoPath = "GPSRoute: Path tidak ditemukan.";
constexpr const char* kNoNodes = "GPSRoute: Start node atau end node tidak ditemukan.";

// Checks axis by axis, so a failure shows which coordinate is off; a thousandth of a unit absorbs
// float rounding.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A small GPS world: the player, a GPS manager with city spawn points, nodes
// laid by each test, an arrow template and the route itself.
class RouteFixture : public EngineFixture {
protected:
    RouteFixture() {
        player_ = SceneObject::Create("Player");
        player_->SetTag("Player");
        gps_ = SceneObject::Create("GPSManager")->AddComponent<GPSManager>();
        gps_->Player = player_;
        // This template carries no MeshFilter, which lets the rebuild test tell its arrows from
        // those of a second template that has one.
        SceneObject* arrow = SceneObject::Create("ArrowModel");
        arrowTemplate_ = engine_->TemplateStore().Adopt("Test/RouteArrow", *arrow);
        SceneObject* routeObject = SceneObject::Create("GPSRoute");
        routeObject->AddComponent<MeshFilter>();
        routeObject->AddComponent<MeshRenderer>();
        route_ = routeObject->AddComponent<GPSRoute>();
        route_->arrowPrefab = arrowTemplate_;
    }

    // Does not tell the manager: a test that adds nodes after Chain calls RefreshNodes itself.
    GPSNode* Node(const glm::vec3& at) {
        SceneObject* o = SceneObject::Create("Node" + std::to_string(nodes_.size()));
        o->transform().SetPosition(at);
        nodes_.push_back(o->AddComponent<GPSNode>());
        return nodes_.back();
    }
    // A two-way chain through the points, seen by the manager.
    void Chain(const std::vector<glm::vec3>& points) {
        GPSNode* previous = nullptr;
        for (const glm::vec3& p : points) {
            GPSNode* node = Node(p);
            if (previous) previous->ConnectTo(node, true);
            previous = node;
        }
        // Listed once, after the last link, so the manager sees the finished chain.
        gps_->RefreshNodes();
    }
    // The order of calls gives the destination index: the first city is 0, which is where the
    // route heads until SetDestination is called.
    void City(const glm::vec3& at) {
        SceneObject* city = SceneObject::Create("Kota" + std::to_string(gps_->citySpawnPoints.size()));
        city->transform().SetPosition(at);
        gps_->citySpawnPoints.emplace_back(&city->transform());
    }
    void PlaceVehicle(const glm::vec3& at, float headingDegrees = 0.0f) {
        player_->transform().SetPosition(at);
        player_->transform().SetEulerAngles({0.0f, headingDegrees, 0.0f});
    }

    // The pointer is borrowed from the mesh filter. A rebuild can free the old mesh, so ask again
    // after one instead of keeping it.
    Mesh* Ribbon() const { return route_->GetComponent<MeshFilter>()->sharedMesh().get(); }
    bool RibbonShown() const { return route_->GetComponent<MeshRenderer>()->enabled(); }
    // Counts instead of just finding the text, since the tests must tell one warning from one per
    // frame.
    int Warnings(const std::string& text) const {
        return static_cast<int>(std::count_if(log_.Entries().begin(), log_.Entries().end(), [&](const LogEntry& e) {
            return e.level == LogLevel::Warning && e.text == text;
        }));
    }
    // Children of the arrow folder still alive after the frame's destroys.
    int ArrowObjects() const {
        // The count takes in the vehicle's arrow, hidden or not, so a route with two arrows gives
        // 3. A missing folder gives -1, which cannot be mistaken for an empty one.
        Transform* folder = route_->transform().Find("Arrows");
        return folder ? folder->childCount() : -1;
    }

    SceneObject* player_ = nullptr;
    GPSManager* gps_ = nullptr;
    SceneObject* arrowTemplate_ = nullptr;
    GPSRoute* route_ = nullptr;
    // In order of creation, so nodes_[1] is the second point of the first chain.
    std::vector<GPSNode*> nodes_;
};

// No Step has run yet: this is the state the component is in as soon as it is added, with no city
// to head for.
TEST_F(RouteFixture, StartsEmptyHiddenOnTheGpsLayerWithAnArrowFolder) {
    EXPECT_EQ(route_->sceneObject().layer(), Layers::GPS);
    Transform* folder = route_->transform().Find("Arrows");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->localPosition(), glm::vec3(0.0f));
    EXPECT_FALSE(RibbonShown());
    EXPECT_FALSE(route_->routeBuilt());
    EXPECT_TRUE(route_->waypoints().empty());
    EXPECT_EQ(route_->GetCurrentDestination(), nullptr);
}

// Two nodes 40 apart, the vehicle 10 before the first, the destination 10 past the second.
TEST_F(RouteFixture, RibbonOfTwoNodesHasThreeQuadsAndArrowsAlongTheMiddleStretch) {
    Chain({{0, 0, 0}, {0, 0, 40}});
    City({0, 0, 50});
    PlaceVehicle({0, 0, -10});
    route_->RequestPath();
    ASSERT_TRUE(route_->routeBuilt());
    const Mesh* mesh = Ribbon();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name(), "GPS_Route_Mesh");
    // Vehicle, two nodes and city are four points, so three stretches. Quads share no vertices: 3
    // x 4 = 12 vertices and 3 x 2 = 6 triangles.
    ASSERT_EQ(mesh->vertexCount(), 12);
    ASSERT_EQ(mesh->uv().size(), 12u);
    EXPECT_EQ(mesh->triangleCount(), 6);
    // Vehicle to node 0, raised by yOffset, half the width to each side; right is +x going +z.
    ExpectNear(mesh->vertices()[0], {-1, 0.2f, -10});
    ExpectNear(mesh->vertices()[1], {1, 0.2f, -10});
    ExpectNear(mesh->vertices()[2], {-1, 0.2f, 0});
    ExpectNear(mesh->vertices()[11], {1, 0.2f, 50});
    // V counts stretches, not distance: the 10 long first quad and the 40 long second one each
    // cover exactly one unit.
    for (int quad = 0; quad < 3; ++quad) {
        const auto& uv = mesh->uv();
        EXPECT_EQ(uv[quad * 4 + 0], glm::vec2(0, quad));
        EXPECT_EQ(uv[quad * 4 + 1], glm::vec2(1, quad));
        EXPECT_EQ(uv[quad * 4 + 2], glm::vec2(0, quad + 1));
        EXPECT_EQ(uv[quad * 4 + 3], glm::vec2(1, quad + 1));
    }
    for (const glm::vec3& n : mesh->normals()) ExpectNear(n, {0, 1, 0}, "the ribbon faces up");

    // Only the stretch between the nodes has arrows: at 0 and 15, 0.2 over the ribbon.
    const std::vector<SceneObject*> arrows = route_->routeArrows();
    // 40 holds two whole spacings of 15, hence two arrows; a third at 30 would have only 10 of
    // road ahead of it.
    ASSERT_EQ(arrows.size(), 2u);
    ExpectNear(arrows[0]->transform().position(), {0, 0.4f, 0});
    ExpectNear(arrows[1]->transform().position(), {0, 0.4f, 15});
    for (SceneObject* arrow : arrows) {
        EXPECT_EQ(arrow->name(), "RouteArrow");
        EXPECT_EQ(arrow->transform().parent(), route_->transform().Find("Arrows"));
        // The default offset turns the template round: its back faces the way.
        ExpectNear(arrow->transform().forward(), {0, 0, -1});
    }
    // The vehicle's own arrow is kept apart from routeArrows() and does not count among the two
    // above.
    ASSERT_NE(route_->playerArrow(), nullptr);
    EXPECT_EQ(route_->playerArrow()->name(), "PlayerArrow");
}

TEST_F(RouteFixture, AVehicleStandingOnTheFirstNodeGetsNoFirstQuadButLaterQuadsKeepTheirV) {
    Chain({{0, 0, 0}, {0, 0, 40}});
    City({0, 0, 50});
    PlaceVehicle({0.05f, 0, 0});
    route_->RequestPath();
    const Mesh* mesh = Ribbon();
    ASSERT_NE(mesh, nullptr);
    // The stretch from the vehicle to the first node is 0.05 long, too short for a quad, so two
    // quads of four vertices remain.
    ASSERT_EQ(mesh->vertexCount(), 8);
    // The skipped stretch still uses up number 0, so the first quad drawn runs from V 1 to 2 and
    // the next from 2 to 3. The texture therefore does not jump along the road when the vehicle
    // reaches a node.
    EXPECT_EQ(mesh->uv()[0], glm::vec2(0, 1));
    EXPECT_EQ(mesh->uv()[3], glm::vec2(1, 2));
    EXPECT_EQ(mesh->uv()[7], glm::vec2(1, 3));
}

TEST(RouteRibbonArrows, StandEverySpacingOrOnceHalfwayWhenFewerThanTwoFit) {
    struct Case {
        float length;
        float spacing;
        std::vector<float> at;
    };
    // The number of whole spacings decides. 50 / 15 gives three, so arrows at 0, 15 and 30; 20 /
    // 15 gives one, fewer than two, so a single arrow at the middle, 10. A stretch of 0.05 gets
    // none.
    const std::vector<Case> cases{
        {50, 15, {0, 15, 30}}, {20, 15, {10}},   {40, 15, {0, 15}}, {10, 15, {5}},
        {30, 15, {0, 15}},     {60, 15, {0, 15, 30, 45}}, {0.05f, 15, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        // The start lies off the origin and the way runs diagonally, so stations measured from the
        // origin or along one axis would not pass.
        const glm::vec3 p{3, 1, 2};
        const glm::vec3 dir = glm::normalize(glm::vec3(1, 0, 1));
        const std::vector<glm::vec3> stations = RouteRibbon::ArrowStations(p, p + dir * c.length, c.spacing);
        ASSERT_EQ(stations.size(), c.at.size());
        for (size_t i = 0; i < stations.size(); ++i) ExpectNear(stations[i], p + dir * c.at[i]);
    }
}

TEST(RouteRibbonQuads, RightSideIsCrossOfUpAndTheWayAndASlopeNarrowsIt) {
    RouteRibbon ribbon(2.0f);
    ribbon.AddQuad({0, 0, 0}, {10, 0, 0}, 0);
    ribbon.AddQuad({0, 0, 0}, {0, 10, 10}, 1);
    // At 0.05 long this adds neither vertices nor triangles, so the counts below are those of the
    // first two quads.
    ribbon.AddQuad({5, 5, 5}, {5.05f, 5, 5}, 2);
    ASSERT_EQ(ribbon.vertices().size(), 8u);
    // Heading +x, the + side is -z.
    ExpectNear(ribbon.vertices()[1], {0, 0, -1});
    // At 45 degrees up, the half width shrinks to sqrt(1/2).
    EXPECT_NEAR(glm::length(ribbon.vertices()[5] - ribbon.vertices()[4]), 2.0f * std::sqrt(0.5f), 1e-4f);
    EXPECT_EQ(ribbon.triangles().size(), 12u);
    // Indices of the second quad start after the four vertices of the first.
    EXPECT_EQ(ribbon.triangles()[6], 4u);
}

TEST_F(RouteFixture, RebuildingLetsGoOfTheOldRibbonAndTheOldArrows) {
    Chain({{0, 0, 0}, {0, 0, 10}, {0, 0, 40}});
    City({0, 0, 50});
    PlaceVehicle({0, 0, -10});
    route_->RequestPath();
    // A weak pointer watches the mesh without keeping it alive; a shared one would make the check
    // below fail by itself.
    const std::weak_ptr<Mesh> first = route_->GetComponent<MeshFilter>()->sharedMesh();
    const size_t arrows = route_->routeArrows().size();
    ASSERT_FALSE(first.expired());
    for (int build = 0; build < 3; ++build) {
        route_->RequestPath();
        // Ends the frame, so arrows given up by the rebuild are really gone before they are
        // counted.
        Step();
    }
    EXPECT_TRUE(first.expired()) << "the first ribbon is still held somewhere";
    // Vehicle, three nodes and city make four stretches, 4 x 4 = 16 vertices, the same after every
    // rebuild: new quads replace the old ones and are not added to them.
    EXPECT_EQ(Ribbon()->vertexCount(), 16);
    EXPECT_EQ(route_->routeArrows().size(), arrows);
    EXPECT_EQ(ArrowObjects(), static_cast<int>(arrows) + 1) << "route arrows plus the vehicle's";
}

// Where each route arrow stands and which way it faces.
std::vector<std::pair<glm::vec3, glm::quat>> ArrowPoses(const GPSRoute& route) {
    std::vector<std::pair<glm::vec3, glm::quat>> poses;
    for (SceneObject* arrow : route.routeArrows()) poses.emplace_back(arrow->transform().position(), arrow->transform().rotation());
    return poses;
}

// A rebuild moves the last route's arrows instead of making new ones: longer, shorter and
// turned routes must still get exactly the arrows a first build gives.
TEST_F(RouteFixture, ARebuildPutsItsArrowsWhereAFirstBuildWould) {
    Chain({{0, 0, 0}, {0, 0, 100}, {60, 0, 100}, {60, 0, 300}});
    // A branch west at the turn east: the same arrows then face the other way.
    nodes_[1]->ConnectTo(Node({-60, 0, 100}), true);
    // Chain listed the nodes before the west branch existed, so the manager has to list them
    // again.
    gps_->RefreshNodes();
    City({0, 0, 110});
    City({60, 0, 310});
    City({60, 0, 95});
    City({-60, 0, 95});
    PlaceVehicle({0, 0, -10});
    // The order makes the route shrink, grow and turn. City 1 takes 6 + 4 + 13 = 23 arrows on its
    // stretches of 100, 60 and 200, city 0 takes 6. Cities 2 and 3 both take 10, so going from one
    // to the other keeps the count and turns the last four from east to west.
    for (const int city : {1, 0, 1, 2, 3, 1}) {
        SCOPED_TRACE("city " + std::to_string(city));
        gps_->SetDestination(city);
        route_->RequestPath();
        Step();
        const auto moved = ArrowPoses(*route_);
        // Clearing drops the arrows, so the route that the next Step asks for has none to move and
        // gives the first build to compare with.
        route_->ClearRoute();
        Step();
        ASSERT_TRUE(route_->routeBuilt());
        // Exact equality, with no tolerance: a moved arrow that kept even a rounding error from
        // its earlier pose would fail.
        EXPECT_EQ(moved, ArrowPoses(*route_));
        EXPECT_EQ(ArrowObjects(), static_cast<int>(moved.size()) + 1) << "no arrow left over";
    }

    // Arrows of another template are not moved into place: they are made from the new one.
    SceneObject* other = SceneObject::Create("OtherArrow");
    other->AddComponent<MeshFilter>();
    route_->arrowPrefab = engine_->TemplateStore().Adopt("Test/OtherArrow", *other);
    route_->RequestPath();
    Step();
    ASSERT_FALSE(route_->routeArrows().empty());
    // Only the new template has a MeshFilter, so finding one proves the arrow was made from it.
    for (SceneObject* arrow : route_->routeArrows()) EXPECT_NE(arrow->GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(ArrowObjects(), static_cast<int>(route_->routeArrows().size()) + 1);
}

TEST_F(RouteFixture, ClearingEmptiesTheRibbonRemovesTheArrowsAndHidesTheVehicleArrow) {
    Chain({{0, 0, 0}, {0, 0, 40}});
    City({0, 0, 50});
    PlaceVehicle({0, 0, -10});
    Step();
    ASSERT_TRUE(route_->routeBuilt());
    // As the trip's end does: cleared, then switched off so nothing asks again.
    route_->ClearRoute();
    route_->sceneObject().SetActive(false);
    Step();
    EXPECT_FALSE(route_->routeBuilt());
    EXPECT_TRUE(route_->waypoints().empty());
    // The filter still holds a mesh after clearing, but one without vertices.
    EXPECT_EQ(Ribbon()->vertexCount(), 0);
    EXPECT_FALSE(RibbonShown());
    EXPECT_TRUE(route_->routeArrows().empty());
    ASSERT_NE(route_->playerArrow(), nullptr);
    // Asks activeSelf because the route's object is off: activeInHierarchy would be false here
    // even if the arrow itself had not been hidden.
    EXPECT_FALSE(route_->playerArrow()->activeSelf());
    EXPECT_EQ(ArrowObjects(), 1) << "the vehicle's arrow stays for reuse";
}

// Past 16,383 quads a 16-bit index cannot reach the last vertices.
TEST_F(RouteFixture, ALongRouteSwitchesToWideIndicesAndKeepsItsLastQuadsRight) {
    constexpr int kNodes = 16400;
    // With a template, each stretch of 1 between the nodes would get an arrow at its middle,
    // 16,399 objects in all.
    route_->arrowPrefab = nullptr;
    City({0, 0, 1e6f});
    PlaceVehicle({0, 0, -1});
    std::vector<GPSNode*> path;
    for (int i = 0; i < kNodes; ++i) path.push_back(Node({0, 0, static_cast<float>(i)}));
    // The path is handed over as if a search had found it, so these nodes need neither links nor a
    // place in the manager's list.
    route_->FindPathCallback(path);
    const Mesh* mesh = Ribbon();
    ASSERT_NE(mesh, nullptr);
    // 16,400 nodes have 16,399 stretches between them; the ones from the vehicle and to the city
    // make 16,401.
    constexpr int kQuads = kNodes + 1;
    ASSERT_EQ(mesh->vertexCount(), kQuads * 4);
    EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt32);
    const std::vector<uint32_t>& tris = mesh->GetTriangles(0);
    ASSERT_EQ(tris.size(), static_cast<size_t>(kQuads) * 6);
    // First vertex of the last quad: 65,604 - 4 = 65,600. Cut to 16 bits it would become 64 and
    // the triangles would join vertices near the start of the road.
    constexpr auto kLast = static_cast<uint32_t>(kQuads * 4 - 4);
    EXPECT_EQ(std::vector<uint32_t>(tris.end() - 6, tris.end()),
              (std::vector<uint32_t>{kLast, kLast + 2, kLast + 1, kLast + 2, kLast + 3, kLast + 1}));
    ExpectNear(mesh->vertices()[kLast + 3], {1, 0.2f, 1e6f});
    EXPECT_EQ(mesh->uv()[kLast + 3], glm::vec2(1, static_cast<float>(kQuads)));
}

TEST_F(RouteFixture, ASpacingNotAboveZeroPlacesNoRouteArrowsAndSaysSoOnce) {
    Chain({{0, 0, 0}, {0, 0, 40}, {0, 0, 80}});
    City({0, 0, 90});
    PlaceVehicle({0, 0, -10});
    // NaN compares false with everything, so a check for spacing <= 0 would let it through; the
    // rule has to be that the spacing is above zero.
    for (const float spacing : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(spacing);
        route_->arrowSpacing = spacing;
        route_->RequestPath();
        route_->RequestPath();
        Step();
        EXPECT_TRUE(route_->routeBuilt());
        EXPECT_TRUE(route_->routeArrows().empty());
        EXPECT_EQ(ArrowObjects(), 1) << "only the vehicle's arrow";
    }
    int told = 0;
    for (const LogEntry& e : log_.Entries()) {
        told += e.level == LogLevel::Warning && e.text.find("arrowSpacing") != std::string::npos;
    }
    // Six direct requests with three different bad values still give a single warning.
    EXPECT_EQ(told, 1);
    route_->arrowSpacing = 15.0f;
    route_->RequestPath();
    // A good value works at once, with nothing left over from the bad ones: two stretches of 40
    // with two arrows each.
    EXPECT_EQ(route_->routeArrows().size(), 4u);
}

// 0.001 would put 80,000 arrows on these 80 m; a spacing below an arrow's length is raised to it.
TEST_F(RouteFixture, ATinySpacingIsRaisedToTheArrowsLengthAndSaysSoOnce) {
    Chain({{0, 0, 0}, {0, 0, 40}, {0, 0, 80}});
    City({0, 0, 90});
    PlaceVehicle({0, 0, -10});
    route_->arrowSpacing = 0.001f;
    route_->RequestPath();
    route_->RequestPath();
    Step();
    ASSERT_TRUE(route_->routeBuilt());
    // The first stretch has arrows from 0 to 38 and the second from 40 to 78, so the node at 40
    // gets one arrow, not two.
    EXPECT_EQ(route_->routeArrows().size(), 40u) << "20 arrows 2 m apart on each 40 m stretch";
    int told = 0;
    for (const LogEntry& e : log_.Entries()) {
        told += e.level == LogLevel::Warning && e.text.find("arrowSpacing") != std::string::npos;
    }
    EXPECT_EQ(told, 1);
}

// The route retries every frame while no path exists; the log hears of it once per destination.
TEST_F(RouteFixture, AFailedRouteIsRetriedEachFrameButWarnedOncePerDestination) {
    // Vehicle and both cities nearest the same lone node: never a route.
    Chain({{0, 0, 0}});
    City({0, 0, 30});
    City({0, 0, -30});
    PlaceVehicle({5, 0, 0});
    // Start and end are the same node. The search answers that with a path of one node, which the
    // route reports as no path.
    Step(10);
    EXPECT_FALSE(route_->routeBuilt());
    EXPECT_EQ(Warnings(kNoPath), 1);
    // A new destination allows one more warning, even though the reason for failing is the same.
    gps_->SetDestination(1);
    Step(10);
    EXPECT_EQ(Warnings(kNoPath), 2);

    // A road appears: the next frame's retry builds the route.
    GPSNode* far = Node({0, 0, -30});
    // The new node lies right at the second city, so the end of the search is no longer the node
    // the vehicle starts from.
    nodes_.front()->ConnectTo(far, true);
    gps_->RefreshNodes();
    Step();
    EXPECT_TRUE(route_->routeBuilt());
    EXPECT_EQ(Warnings(kNoPath), 2);
}

TEST_F(RouteFixture, NoNodesAtAllIsWarnedOnceToo) {
    City({0, 0, 30});
    // Missing nodes have a message of their own, and ten frames of retries log it once.
    Step(10);
    EXPECT_FALSE(route_->routeBuilt());
    EXPECT_EQ(Warnings(kNoNodes), 1);
}

TEST_F(RouteFixture, TheRibbonShowsOnlyOutsideTheArrivalDistance) {
    Chain({{0, 0, 0}, {0, 0, 10}});
    City({0, 0, 12});
    // 8 short of the city here and 17 short of it below; the arrival distance lies between the
    // two.
    PlaceVehicle({0, 0, 4});
    Step();
    // The first frame's request builds it, but close by the per-frame step never shows it.
    EXPECT_TRUE(route_->routeBuilt());
    EXPECT_FALSE(RibbonShown());
    PlaceVehicle({0, 0, -5});
    Step();
    EXPECT_TRUE(RibbonShown());
}

TEST_F(RouteFixture, TheVehicleArrowRidesAboveTheVehicleAndTurnsWithIt) {
    Chain({{0, 0, 0}, {0, 0, 40}});
    City({0, 0, 50});
    PlaceVehicle({0, 0, -10});
    // Without the default offset the arrow's forward can be compared directly with the vehicle's.
    route_->arrowRotationOffset = glm::vec3(0.0f);
    Step();
    for (const float heading : {0.0f, 90.0f, 225.0f}) {
        SCOPED_TRACE(heading);
        // Position changes along with heading, z going from -20 to -11 to 2.5, and the height of
        // 1.5 shows that the arrow follows the vehicle and not the ground.
        const glm::vec3 at{3.0f, 1.5f, -20.0f + heading / 10.0f};
        PlaceVehicle(at, heading);
        Step();
        SceneObject* arrow = route_->playerArrow();
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(arrow->activeInHierarchy());
        ExpectNear(arrow->transform().position(), at + glm::vec3(0, 0.4f, 0));
        ExpectNear(arrow->transform().forward(), player_->transform().forward());
    }
}

TEST_F(RouteFixture, AnotherDestinationRebuildsTheRouteTowardsIt) {
    // A crossroads: the vehicle in the south, cities to the north and to the east.
    Chain({{0, 0, -40}, {0, 0, -20}, {0, 0, 0}, {0, 0, 20}, {0, 0, 40}});
    GPSNode* centre = nodes_[2];
    GPSNode* east = Node({20, 0, 0});
    GPSNode* farEast = Node({40, 0, 0});
    centre->ConnectTo(east, true);
    east->ConnectTo(farEast, true);
    gps_->RefreshNodes();
    City({0, 0, 45});
    City({45, 0, 0});
    PlaceVehicle({0, 0, -45});
    Step();
    ASSERT_TRUE(route_->routeBuilt());
    // Waypoints hold the nodes alone: the last is the node at 40, not the city at 45, which only
    // the ribbon reaches.
    ExpectNear(route_->waypoints().back(), {0, 0, 40});
    gps_->SetDestination(1);
    Step();
    ASSERT_TRUE(route_->routeBuilt());
    ExpectNear(route_->waypoints().back(), {40, 0, 0});
    // The last vertex is the right side of the last quad; heading +x, right is -z.
    ExpectNear(Ribbon()->vertices().back(), {45, 0.2f, -1});
    // Arrows on the turn east point east.
    const std::vector<SceneObject*> arrows = route_->routeArrows();
    ASSERT_FALSE(arrows.empty());
    // Negated because the default offset makes the arrow's back face the way. The last arrow
    // stands halfway along the final stretch between nodes, at x = 30.
    ExpectNear(-arrows.back()->transform().forward(), {1, 0, 0});
}

}  // namespace
}  // namespace ic::test
