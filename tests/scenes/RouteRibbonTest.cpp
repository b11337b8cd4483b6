#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "navigation/GPSManager.h"
#include "navigation/GPSRoute.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// Distance from p to the segment from a to b.
float ToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    if (glm::dot(ab, ab) < 1e-6f) return glm::distance(p, a);
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t);
}

// The trip's start, done by hand: the route switched on and asked for the way to city 1.
TEST(RouteRibbonInPlay, RunsFromTheCarAlongTheRoadToTheDestinationWithArrowsPointingTheWay) {
    HeadlessGame game({.prefs = {{"Route_StartIndex", 0}, {"Route_FinishIndex", 1}}});
    ASSERT_TRUE(game.LoadScene("Play"));
    game.Step(3);
    GPSManager* gps = GPSManager::Instance;
    ASSERT_NE(gps, nullptr);
    ASSERT_TRUE(gps->Player);
    auto* route = FindObjectOfType<GPSRoute>(true);
    ASSERT_NE(route, nullptr);
    EXPECT_EQ(route->transform().position(), glm::vec3(0.0f));

    gps->SetDestination(1);
    route->sceneObject().SetActive(true);
    route->ClearRoute();
    route->RequestPath();
    game.Step(2);
    ASSERT_TRUE(route->routeBuilt());
    EXPECT_TRUE(route->GetComponent<MeshRenderer>()->enabled());
    EXPECT_EQ(route->sceneObject().layer(), Layers::GPS);

    const Transform& car = gps->Player->transform();
    const Transform* destination = gps->GetDestination(1);
    ASSERT_NE(destination, nullptr);
    const Mesh* ribbon = route->GetComponent<MeshFilter>()->sharedMesh().get();
    ASSERT_NE(ribbon, nullptr);
    const auto& v = ribbon->vertices();
    ASSERT_GT(v.size(), 40u);
    const glm::vec3 lift(0.0f, route->yOffset, 0.0f);
    // Anchored where the car stood when it was built; it has not moved since.
    EXPECT_LT(glm::distance((v[0] + v[1]) * 0.5f, car.position() + lift), 0.3f);
    // The spawn point stands a little over the road's last node; within 0.1 no last quad is laid.
    EXPECT_LT(glm::distance((v[v.size() - 2] + v.back()) * 0.5f, destination->position() + lift), 0.15f);
    EXPECT_LT(glm::distance(route->waypoints().front(), car.position()), 15.0f);

    // Every quad's middle lies just over a road.
    QueryFilter roads;
    roads.layerMask = LayerMask::Of(Layers::Road);
    int offRoad = 0;
    for (size_t q = 4; q + 4 <= v.size(); q += 4) {
        const glm::vec3 middle = (v[q] + v[q + 1] + v[q + 2] + v[q + 3]) * 0.25f;
        RaycastHit hit;
        if (!Physics::Raycast(middle + glm::vec3(0, 3, 0), {0, -1, 0}, hit, 6.0f, roads) ||
            std::abs(middle.y - hit.point.y - route->yOffset) > 0.15f) {
            ++offRoad;
            ADD_FAILURE() << "quad " << q / 4 << " at " << middle.x << ", " << middle.y << ", " << middle.z;
            if (offRoad > 5) break;
        }
    }

    // Each arrow stands on a stretch of the path and points along it, towards the destination.
    const auto& points = route->waypoints();
    const std::vector<SceneObject*> arrows = route->routeArrows();
    ASSERT_GT(arrows.size(), points.size() / 2);
    const glm::vec3 arrowLift(0.0f, route->yOffset + 0.2f, 0.0f);
    size_t stretch = 0;
    for (SceneObject* arrow : arrows) {
        const glm::vec3 at = arrow->transform().position() - arrowLift;
        // Arrows come in path order, so the search only moves forward.
        // Where chains meet, two nodes can share a place: such a stretch holds no arrows.
        while (stretch + 1 < points.size() && (glm::distance(points[stretch], points[stretch + 1]) < 0.1f ||
                                               ToSegment(at, points[stretch], points[stretch + 1]) > 0.01f)) {
            ++stretch;
        }
        ASSERT_LT(stretch + 1, points.size()) << "an arrow off the path";
        const glm::vec3 way = glm::normalize(points[stretch + 1] - points[stretch]);
        EXPECT_GT(glm::dot(arrow->transform().forward(), way), 0.999f);
    }
    ASSERT_NE(route->playerArrow(), nullptr);
    EXPECT_NEAR(route->playerArrow()->transform().position().y, car.position().y + arrowLift.y, 1e-3f);
}

}  // namespace
}  // namespace ic::test
