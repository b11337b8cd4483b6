/*
 * Loads a driving scene without a window, then checks the radar and its camera against the spawned
 * car: which object they follow, which picture they share and where the city markers sit. It then
 * holds the car in a turn by feeding key presses and compares the headings of car, map and camera.
 * The scene is stepped a few times before anything is looked up, and the starting yaw is read
 * before a key goes down. The same body runs for each scene name listed at the bottom.
 */
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/HeadlessGame.h"
#include "world/CameraMinimap.h"
#include "world/InnerMap.h"
#include "world/MapMarker.h"
#include "world/MinimapManager.h"

namespace ic::test {
namespace {

// std::remainder folds the difference into -180 to 180, so headings on either side of zero compare
// as close: 350 and 10 differ by 340, which folds to -20 and returns 20.
float Turned(float a, float b) { return std::abs(std::remainder(a - b, 360.0f)); }

// The driving screens' radar, driven: it is given the spawned car, shows every
// city on its disc and turns as the car turns.
class RadarInTheWorld : public ::testing::TestWithParam<const char*> {};

TEST_P(RadarInTheWorld, FollowsTheSpawnedCarShowsTheCitiesAndTurnsWithIt) {
    HeadlessGameOptions options{.prefs = FirstLegRoute()};
    options.prefs.emplace_back("GameType", std::string("Offline"));
    HeadlessGame game(std::move(options));
    ASSERT_TRUE(game.LoadScene(GetParam()));
    game.Step(3);
    auto* manager = FindObjectOfType<GameManager>();
    ASSERT_TRUE(manager && manager->player());
    SceneObject& car = *manager->player();

    MinimapManager* radar = MinimapManager::Instance();
    ASSERT_NE(radar, nullptr);
    EXPECT_EQ(radar->Player.get(), &car);
    auto* camera = FindObjectOfType<CameraMinimap>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->Player.get(), &car);
    // Its small picture, of the ground and roads only, is what the radar shows.
    const Camera* lens = camera->GetComponent<Camera>();
    ASSERT_TRUE(lens && lens->targetTexture);
    EXPECT_LE(lens->targetTexture->width() * lens->targetTexture->height(), 256 * 256);
    EXPECT_EQ(lens->layers(), LayerMask::GetMask({"Road", "Terrain"}));
    ASSERT_TRUE(camera->view);
    EXPECT_EQ(camera->view->texture().get(), lens->targetTexture.get());
    EXPECT_FALSE(lens->CompareTag("MainCamera"));

    const std::vector<MapMarker*> cities = FindObjectsOfType<MapMarker>();
    ASSERT_EQ(cities.size(), manager->citySpawnPoints.size());
    const float rim = radar->InnerMapComponent()->getMapRadius();
    for (const MapMarker* city : cities) {
        ASSERT_NE(city->MarkerImage(), nullptr) << city->sceneObject().name();
        EXPECT_TRUE(city->isVisible()) << city->sceneObject().name();
        EXPECT_FALSE(city->MarkerImage()->sprite.empty()) << city->sceneObject().name();
        // The marker's centre has to stay half a marker inside the rim: with a rim of 100 and a
        // markerSize of 20 it may lie at most 90 from the middle. The small extra absorbs rounding
        // for markers held right at the edge.
        EXPECT_LE(glm::length(city->MarkerImage()->transform().localPosition()), rim - city->markerSize / 2 + 1e-3f);
    }

    // Full lock for a while: the car turns and the map with it.
    const float startYaw = car.transform().eulerAngles().y;
    InputFeed::SetKey(KeyCode::W, true);
    InputFeed::SetKey(KeyCode::D, true);
    game.StepSeconds(4.0);
    InputFeed::SetKey(KeyCode::W, false);
    InputFeed::SetKey(KeyCode::D, false);
    game.Step();
    const float yaw = car.transform().eulerAngles().y;
    EXPECT_GT(Turned(yaw, startYaw), 20.0f);
    // The map is a flat screen element and turns about z, while the car and the camera turn about
    // y. The angles must agree in sign as well as size, or the map would turn against the car.
    EXPECT_LT(Turned(radar->transform().eulerAngles().z, yaw), 0.5f);
    EXPECT_LT(Turned(camera->transform().eulerAngles().y, yaw), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(DrivingScenes, RadarInTheWorld, ::testing::Values("Play", "Extreme"));

}  // namespace
}  // namespace ic::test
