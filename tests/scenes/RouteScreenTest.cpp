/*
 * Walks through the menu's route screen by clicking its buttons: open, back out, open again, pick
 * a departure and a destination, then start the drive. After each click it reads the labels, the
 * map and the lists, and once the driving scene is active it compares the saved Route_ keys with
 * the choices made. The clicks depend on each other, since the destination list is used only after
 * a departure is chosen and a step has passed. The end of the test watches for a second scene load
 * caused by a double press.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "garage/MainMenuScreen.h"
#include "jobs/MapRouteUI.h"
#include "jobs/RouteManager.h"
#include "platform/core/Prefs.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/services/ScriptedAnalytics.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

constexpr const char* kScreen = "MenuCanvas/RouteScreen";

// A wrong path comes back as text that contains the path, so a failed comparison shows which
// object was not found instead of crashing the test.
std::string Label(HeadlessGame& game, const std::string& path) {
    SceneObject* object = game.Find(path);
    return object ? object->GetComponent<Text>()->text : "<no " + path + ">";
}

TEST(RouteScreen, ChoosesARouteWithItsOwnButtonsAndStartsTheDrive) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Menu"));
    const std::optional<std::string> list = Resources::LoadText("CityList");
    ASSERT_TRUE(list);
    const std::vector<std::string> cities = RouteManager::ParseCityList(*list);
    // The test picks City0 and City2 and expects cities[1] between them, so a shorter list could
    // not be used.
    ASSERT_GE(cities.size(), 3u);
    game.StepSeconds(8.3);  // the start-up screen

    const auto* menu = FindObjectOfType<MainMenuScreen>();
    ASSERT_NE(menu, nullptr);
    SceneObject* screen = menu->routeScreen.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->activeSelf());
    ASSERT_TRUE(game.Click("MenuCanvas/PlayButton"));
    EXPECT_TRUE(screen->activeSelf()) << "the menu's PLAY opens the route screen";
    EXPECT_EQ(screen->transform().GetSiblingIndex(), screen->transform().parent()->childCount() - 1)
        << "over the rest of the first screen";
    EXPECT_EQ(Label(game, std::string(kScreen) + "/RouteText"), "Select Departure City");
    ASSERT_TRUE(game.Click(std::string(kScreen) + "/BackButton"));
    EXPECT_FALSE(screen->activeSelf());
    // Opening the screen again after BACK shows that closing it leaves it usable; the rest of the
    // test works on this second opening.
    ASSERT_TRUE(game.Click("MenuCanvas/PlayButton"));

    ASSERT_TRUE(game.Click(std::string(kScreen) + "/StartList/Viewport/StartContent/City0"));
    EXPECT_EQ(Label(game, std::string(kScreen) + "/RouteText"), cities[0]);
    // The departure city is not offered as a destination. The other entries keep their own city
    // numbers, so City2 below still means cities[2] although the list is one shorter.
    EXPECT_EQ(game.Find(std::string(kScreen) + "/FinishList/Viewport/FinishContent/City0"), nullptr);
    game.Step();  // the new destination list is laid out
    ASSERT_TRUE(game.Click(std::string(kScreen) + "/FinishList/Viewport/FinishContent/City2"));
    EXPECT_EQ(Label(game, std::string(kScreen) + "/RouteText"),
              cities[0] + " \u2192 " + cities[1] + " \u2192 " + cities[2]);
    // Two legs earn 1,000. The label carries a thousands separator, while the saved key further
    // down holds the plain number 1000.
    EXPECT_EQ(Label(game, std::string(kScreen) + "/IncomeText"), "1,000");

    const auto* map = game.Find(std::string(kScreen) + "/Map")->GetComponent<MapRouteUI>();
    // Three cities in a row are joined by two lines, one for each leg.
    EXPECT_EQ(map->activeLines().size(), 2u);
    EXPECT_GT(map->targetZoom(), 1.0f) << "focused on the route";
    EXPECT_TRUE(game.Find(std::string(kScreen) + "/Map/MapPicture/StartIcon")->activeSelf());
    EXPECT_TRUE(game.Find(std::string(kScreen) + "/Map/MapPicture/FinishIcon")->activeSelf());

    ASSERT_TRUE(game.Click(std::string(kScreen) + "/PlayButton"));
    // The result is left unchecked because it does not matter whether this press is accepted. What
    // counts is its effect, measured below by the single play_offline event and the unchanged
    // player.
    game.Click(std::string(kScreen) + "/PlayButton");  // a second press while loading starts nothing
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene().name() == "Play"; }, 5.0));
    EXPECT_EQ(Prefs::GetString("GameType"), "Offline");
    // The default of -1 tells a missing key from a saved index of 0, which is a valid city.
    EXPECT_EQ(Prefs::GetInt("Route_StartIndex", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Route_FinishIndex", -1), 2);
    EXPECT_EQ(Prefs::GetString("Route_StartCity"), cities[0]);
    EXPECT_EQ(Prefs::GetString("Route_FinishCity"), cities[2]);
    EXPECT_EQ(Prefs::GetString("Route_Path"), cities[0] + "|" + cities[1] + "|" + cities[2]);
    EXPECT_EQ(Prefs::GetInt("Route_PotentialIncome", -1), 1000);
    EXPECT_EQ(game.Analytics().Count("play_offline"), 1);

    // A second load would bring in another driving scene and another player.
    const Ref<SceneObject> player = FindWithTag("Player");
    ASSERT_TRUE(player);
    // Gives a late second load time to show itself before the player is compared with the one
    // found earlier.
    game.StepSeconds(4.0);
    EXPECT_FALSE(game.engine().Scenes().loading());
    EXPECT_EQ(FindWithTag("Player"), player.get());
    EXPECT_EQ(game.Log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ic::test
