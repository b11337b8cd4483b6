/*
 * Checks the driving scenes as whole worlds, each test running once for Play and once for Extreme.
 * The BuiltWorld tests load a scene and inspect it nearly at rest: GPS links, spawn points, mesh
 * indexes and highway lanes. DrivingTheWorld then sends a car down the full highway with
 * TestDriver and measures how far it strays from the GPS route. Both rely on GameManager's city
 * list being in the order the cities lie along the highway.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/GameManager.h"
#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "scenes/TestDriver.h"
#include "support/HeadlessGame.h"
#include "traffic/TrafficPath.h"

namespace ic::test {
namespace {

// Whole-world checks on the built driving scenes.
class BuiltWorld : public ::testing::TestWithParam<std::string> {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use manager_ and
    // gps_ without checking them again.
    void SetUp() override {
        ASSERT_TRUE(game_.LoadScene(GetParam()));
        game_.Step(3);
        manager_ = FindObjectOfType<GameManager>();
        gps_ = GPSManager::Instance;
        ASSERT_NE(manager_, nullptr);
        ASSERT_NE(gps_, nullptr);
    }

    HeadlessGame game_;
    GameManager* manager_ = nullptr;
    GPSManager* gps_ = nullptr;
};

// Each ordered pair is searched, because a path from a to b does not prove one from b to a. Eight
// cities make 8 * 7 = 56 searches.
TEST_P(BuiltWorld, EveryCityReachesEveryOtherCityBothWaysThroughTheGps) {
    const auto& cities = manager_->citySpawnPoints;
    ASSERT_GE(cities.size(), 8u);
    for (size_t a = 0; a < cities.size(); ++a) {
        GPSNode* from = gps_->GetNearestNode(cities[a]->position());
        ASSERT_NE(from, nullptr);
        // A path between nodes is of use to a city only if its nearest node is really close to it.
        EXPECT_LT(glm::distance(from->position(), cities[a]->position()), 10.0f) << "city " << a;
        for (size_t b = 0; b < cities.size(); ++b) {
            if (a == b) continue;
            GPSNode* to = gps_->GetNearestNode(cities[b]->position());
            EXPECT_TRUE(GPSManager::FindPath(from, to).has_value()) << "city " << a << " to " << b;
        }
    }
}

TEST_P(BuiltWorld, EverySpawnPointStandsOnARoad) {
    for (const auto& city : manager_->citySpawnPoints) {
        for (const char* side : {"Right", "Left"}) {
            Transform* spawn = city->Find(side);
            ASSERT_NE(spawn, nullptr);
            RaycastHit hit;
            // The ray starts 5 above the spawn point and is 20 long, so it finds ground down to 15
            // below it. The height check further down then narrows that to 0.5.
            ASSERT_TRUE(Physics::Raycast(spawn->position() + glm::vec3(0, 5, 0), {0, -1, 0}, hit, 20.0f))
                << city->sceneObject().name() << " " << side;
            // The first thing hit has to be the road itself, so anything lying over the spawn
            // point fails here too.
            EXPECT_EQ(hit.collider->sceneObject().layer(), Layers::NameToLayer("Road")) << city->sceneObject().name();
            EXPECT_NEAR(hit.point.y, spawn->position().y, 0.5f);
        }
    }
}

TEST_P(BuiltWorld, NoMeshIndexesOutsideItsVertices) {
    // The argument true takes in inactive objects as well.
    for (MeshFilter* filter : FindObjectsOfType<MeshFilter>(true)) {
        const auto& mesh = filter->sharedMesh();
        if (!mesh) continue;
        for (uint32_t index : mesh->triangles()) {
            // Fatal, so a broken mesh is reported at its first bad index and not once for each
            // one.
            ASSERT_LT(index, static_cast<uint32_t>(mesh->vertexCount())) << filter->sceneObject().name();
        }
        // A 16-bit index goes no higher than 65535, so a larger mesh needs 32-bit indexes to reach
        // all its vertices.
        if (mesh->vertexCount() > 65535) {
            EXPECT_EQ(mesh->indexFormat(), IndexFormat::UInt32) << filter->sceneObject().name();
        }
    }
}

TEST_P(BuiltWorld, TwoLanesRunAlongEveryHighwayPiece) {
    // Holds "group/lane" names. Lanes that share both names count once, so each lane needs its own
    // name within its group.
    std::set<std::string> highwaysWithLanes;
    for (TrafficPath* lane : FindObjectsOfType<TrafficPath>()) {
        const std::string group = lane->transform().parent()->sceneObject().name();
        // A lane needs two points to have a direction.
        EXPECT_GE(lane->waypoints.size(), 2u) << group;
        if (group.starts_with("Lanes_Highway_")) highwaysWithLanes.insert(group + "/" + lane->sceneObject().name());
    }
    int pieces = 0;
    for (GPSNode* node : FindObjectsOfType<GPSNode>()) {
        const std::string chain = node->transform().parent()->sceneObject().name();
        // Node 0 stands for its whole chain, so a chain adds one piece however many nodes it has.
        if (chain.starts_with("GPS_Highway_") && node->nodeID == 0) ++pieces;
    }
    EXPECT_GE(pieces, 7);
    // Seven pieces call for 14 lane names. The total is compared, not the lanes of each piece.
    EXPECT_EQ(static_cast<int>(highwaysWithLanes.size()), 2 * pieces);
}

// Four tests over two scenes make eight runs.
INSTANTIATE_TEST_SUITE_P(DrivingScenes, BuiltWorld, ::testing::Values("Play", "Extreme"));

// Real physics on the built roads: from the first city to the last along the highway,
// through every city, its bends, hills and the bridge, without leaving the road.
class DrivingTheWorld : public ::testing::TestWithParam<std::string> {};

// Midway between two nodes a car on the line is already 5 from the nearest, which leaves about
// 10.9 sideways there before the limit of 12.
constexpr float kOffRoad = 12.0f;  // from the nearest route node, 10 m apart along the road

TEST_P(DrivingTheWorld, TheHighwayTakesACarThroughEveryCityToTheLast) {
    HeadlessGame game({.prefs = {{"Controller", std::string("Arrow")}, {"Route_StartIndex", 0}, {"Route_FinishIndex", 7}}});
    ASSERT_TRUE(game.LoadScene(GetParam()));
    game.Step(3);
    SceneObject* car = FindWithTag("Player");
    ASSERT_NE(car, nullptr);
    const auto& cities = FindObjectOfType<GameManager>()->citySpawnPoints;
    ASSERT_EQ(cities.size(), 8u);
    // The cruise speed of 22 drops to 11 whenever the aim is well off to one side.
    TestDriver driver(*car, GpsRoute(car->transform().position(), cities.back()->position()), 22.0f);
    // At 10 m between nodes, more than 800 points is a route of over 8 km; a shorter one would
    // mean the path does not run the whole highway.
    ASSERT_GT(driver.route().size(), 800u);
    size_t citiesPassed = 0;
    // How far the car strays from the route, and where it first left it.
    float farthest = 0.0f;
    // Set once and then kept, so the failure message gives the place where the car first left the
    // road, not where it ended up.
    std::optional<glm::vec3> strayedAt;
    const bool arrived = game.StepUntil(
        [&] {
            const glm::vec3 at = car->transform().position();
            float nearest = 1e9f;
            // Measured against the whole route, not just the next point, so cutting a corner or
            // running ahead does not count as straying.
            for (const glm::vec3& p : driver.route()) nearest = std::min(nearest, glm::distance(at, p));
            farthest = std::max(farthest, nearest);
            if (nearest > kOffRoad && !strayedAt) strayedAt = at;
            // Cities are ticked off strictly in order, at most one a frame. If one is missed, the
            // later ones are not counted either, and the total below falls short.
            if (citiesPassed < cities.size() && glm::distance(at, cities[citiesPassed]->position()) < 30.0f) ++citiesPassed;
            // Drive returns false at the end of the route, which ends the wait as an arrival; a
            // car that gets stuck runs into the 900 second limit instead.
            return !driver.Drive();
        },
        900.0);
    EXPECT_TRUE(arrived) << "stuck after " << driver.reached() << " of " << driver.route().size() << " route points";
    EXPECT_EQ(citiesPassed, cities.size());
    EXPECT_LT(farthest, kOffRoad) << "left the road at " << strayedAt.value_or(glm::vec3(0)).x << ", "
                                  << strayedAt.value_or(glm::vec3(0)).y << ", " << strayedAt.value_or(glm::vec3(0)).z;
}

INSTANTIATE_TEST_SUITE_P(DrivingScenes, DrivingTheWorld, ::testing::Values("Play", "Extreme"));

}  // namespace
}  // namespace ic::test
