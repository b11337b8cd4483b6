/*
 * Plays the menu as a player would and judges the result from pixels. It opens the route screen,
 * picks a departure and then a destination, and takes one screenshot once the map has settled. The
 * rectangles of the map and the list entry are read from the scene after the last step, so they
 * describe the same frame as the picture. Each check then counts the pixels of a colour range
 * inside such a rectangle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

constexpr const char* kScreen = "MenuCanvas/RouteScreen";

// Pixels of a screen rectangle (bottom-left origin) that pass a test.
template <class Test>
int CountPixels(const Image& picture, const UiRect& area, Test test) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
            // Screen rows count up from the bottom and picture rows down from the top, so the row
            // is flipped. With a height of 720, y = 0 reads row 719 and y = 719 reads row 0.
            if (test(picture.GetPixel(x, picture.Height() - 1 - y))) ++count;
        }
    }
    return count;
}

TEST(RouteMapView, TheChosenRouteIsDrawnOnTheMap) {
    HeadlessGame game({.renderWidth = 1280, .renderHeight = 720});
    ASSERT_TRUE(game.LoadScene("Menu"));
    game.StepSeconds(8.3);
    ASSERT_TRUE(game.Click("MenuCanvas/PlayButton"));
    ASSERT_TRUE(game.Click(std::string(kScreen) + "/StartList/Viewport/StartContent/City1"));
    game.Step();  // the new destination list is laid out
    ASSERT_TRUE(game.Click(std::string(kScreen) + "/FinishList/Viewport/FinishContent/City4"));
    game.StepSeconds(2.0);  // the map eases onto the route
    const Image picture = game.Screenshot();
    std::filesystem::create_directories(IC_WORLD_OUT);
    EXPECT_TRUE(picture.SavePng(std::string(IC_WORLD_OUT) + "/route_map.png"));

    const UiRect map = game.Find(std::string(kScreen) + "/Map")->GetComponent<RectTransform>()->ScreenRect();
    const int area = static_cast<int>(map.width * map.height);
    // The ranges are wide enough for shading and blended edges: (240, 120, 30) counts as route,
    // while a yellow such as (255, 209, 64) fails on green.
    const int routeOrange =
        CountPixels(picture, map, [](Rgba8 p) { return p.r > 220 && p.g > 80 && p.g < 140 && p.b < 60; });
    const int grass = CountPixels(picture, map, [](Rgba8 p) { return p.g > p.r + 15 && p.g > p.b + 30; });
    EXPECT_GT(routeOrange, 400) << "the route line";
    EXPECT_GT(grass, area / 2) << "the ground fills the map";
    // The departure list shows the chosen city in green.
    const UiRect start = game.Find(std::string(kScreen) + "/StartList/Viewport/StartContent/City1")
                             ->GetComponent<RectTransform>()
                             ->ScreenRect();
    EXPECT_GT(CountPixels(picture, start, [](Rgba8 p) { return p.g > 200 && p.r < 60 && p.b < 60; }),
              static_cast<int>(start.width * start.height) / 2);
}

}  // namespace
}  // namespace ic::test
