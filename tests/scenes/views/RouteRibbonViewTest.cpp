#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "navigation/GPSRoute.h"
#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// Distinct places linked to the nodes standing at `at` (chains meeting at a junction
// can each have a node there): a junction has more than two.
size_t Neighbours(const GPSManager& gps, const glm::vec3& at) {
    std::vector<glm::vec3> linked;
    for (const Ref<GPSNode>& node : gps.nodes) {
        if (!node || glm::distance(node->position(), at) > 0.1f) continue;
        for (const GPSNode::Connection& c : node->connections) {
            if (!c.targetNode) continue;
            const glm::vec3 there = c.targetNode->position();
            const bool known = std::any_of(linked.begin(), linked.end(),
                                           [&](const glm::vec3& p) { return glm::distance(p, there) < 0.1f; });
            if (!known && glm::distance(there, at) > 0.1f) linked.push_back(there);
        }
    }
    return linked.size();
}

// Pixels of a box of the picture (fractions of its size from the top-left) that pass a test.
template <class Test>
int Count(const Image& image, float x0, float y0, float x1, float y1, Test test) {
    int n = 0;
    for (int y = static_cast<int>(y0 * image.Height()); y < static_cast<int>(y1 * image.Height()); ++y) {
        for (int x = static_cast<int>(x0 * image.Width()); x < static_cast<int>(x1 * image.Width()); ++x) {
            n += test(image.GetPixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// The route out of the first city, seen from above where it crosses a junction.
TEST(RouteRibbonView, TheRibbonAndItsArrowsShowAtAJunction) {
    HeadlessGame game(
        {.prefs = {{"Route_StartIndex", 0}, {"Route_FinishIndex", 1}}, .renderWidth = 640, .renderHeight = 360});
    ASSERT_TRUE(game.LoadScene("Play"));
    game.Step(3);
    if (SceneObject* screen = game.Find("DrivingCanvas")) screen->SetActive(false);
    GPSManager* gps = GPSManager::Instance;
    ASSERT_NE(gps, nullptr);
    auto* route = FindObjectOfType<GPSRoute>(true);
    ASSERT_NE(route, nullptr);
    gps->SetDestination(1);
    route->sceneObject().SetActive(true);
    route->ClearRoute();
    route->RequestPath();
    game.Step(2);
    ASSERT_TRUE(route->routeBuilt());

    // The first junction on the way: where the route's node links to more than two places.
    const std::vector<glm::vec3>& points = route->waypoints();
    size_t at = 1;
    while (at + 1 < points.size() && Neighbours(*gps, points[at]) <= 2) ++at;
    ASSERT_LT(at + 1, points.size()) << "no junction on the way";
    const glm::vec3 junction = points[at];
    const glm::vec3 before = glm::normalize(junction - points[at - 1]);

    SceneObject* eye = SceneObject::Create("ViewCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->depth = 100.0f;
    camera->farClipPlane = 2500.0f;
    // Behind the junction and high up, looking down on it.
    camera->transform().SetPosition(junction - before * 22.0f + glm::vec3(0.0f, 26.0f, 0.0f));
    camera->transform().LookAt(junction);
    game.Step(2);
    const Image picture = game.Screenshot();
    std::filesystem::create_directories(IC_WORLD_OUT);
    EXPECT_TRUE(picture.SavePng(std::string(IC_WORLD_OUT) + "/ribbon_junction.png"));

    // The translucent blue ribbon and the yellow arrows on it, around the middle of the view.
    const int ribbon = Count(picture, 0.25f, 0.25f, 0.75f, 0.9f,
                             [](Rgba8 p) { return p.b > 150 && p.b > p.r + 60 && p.g > p.r + 20; });
    const int arrows = Count(picture, 0.25f, 0.25f, 0.75f, 0.9f,
                             [](Rgba8 p) { return p.r > 200 && p.g > 160 && p.b < 110; });
    EXPECT_GT(ribbon, 1500) << "ribbon pixels";
    EXPECT_GT(arrows, 150) << "arrow pixels";
}

}  // namespace
}  // namespace ic::test
