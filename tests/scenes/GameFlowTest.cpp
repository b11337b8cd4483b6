/*
 * Plays one session in a single test: start-up, menu, route choice, drive, pause and back to the
 * menu. Each stage starts from the state the one before it left, so ASSERTs end the run where
 * later steps would have nothing to work on. Along the way it checks the balance on both screens,
 * the ads shown so far, and the time scale and volume before and after the return.
 */
#include <gtest/gtest.h>

#include "core/CurrencyManager.h"
#include "core/LoadingManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/ScriptedAds.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "services/ads/RewardedAdManager.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

TEST(GameFlow, StartUpMenuDrivePauseGarageAndBack) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Menu"));
    ASSERT_NE(LoadingManager::Instance, nullptr);
    ASSERT_NE(CurrencyManager::Instance, nullptr);
    ASSERT_NE(RewardedAdManager::Instance, nullptr);
    // Kept for the whole start of the trip: it is read again after the driving scene has loaded,
    // so the panel has to outlive the menu scene.
    SceneObject* loadingPanel = game.Find("LoadingManager/LoadingCanvas/LoadingPanel");
    ASSERT_NE(loadingPanel, nullptr);
    EXPECT_TRUE(loadingPanel->activeSelf());

    // The start-up screen ends with the app-open ad.
    game.StepSeconds(8.3);
    EXPECT_FALSE(loadingPanel->activeSelf());
    EXPECT_EQ(game.Ads().shows(AdFormat::AppOpen), 1);
    EXPECT_EQ(game.Find("MenuCanvas/Balance/BalanceText")->GetComponent<Text>()->text, "10,000");

    // PLAY opens the route screen: the first city to the next, then drive.
    ASSERT_TRUE(game.Click("MenuCanvas/PlayButton"));
    ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/StartList/Viewport/StartContent/City0"));
    game.Step();
    ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/FinishList/Viewport/FinishContent/City1"));
    ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/PlayButton"));
    game.Click("MenuCanvas/RouteScreen/PlayButton");  // a second press while loading starts nothing
    // Waits in two parts, first for the scene to change and then for the loading panel to go, so
    // that the drive starts with a clear screen.
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene().name() == "Play"; }, 5.0));
    ASSERT_TRUE(game.StepUntil([&] { return !loadingPanel->activeSelf(); }, 8.0));
    EXPECT_EQ(game.engine().Scenes().loading(), false);
    SceneObject* player = FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(game.Find("DrivingCanvas/PanelCurrency/CurrencyText")->GetComponent<Text>()->text, "10,000");

    // Drive: up arrow held for four seconds.
    const glm::vec3 start = player->transform().position();
    InputFeed::SetKey(KeyCode::UpArrow, true);
    game.StepSeconds(4.0);
    InputFeed::SetKey(KeyCode::UpArrow, false);
    const auto* car = player->GetComponent<VehicleController>();
    EXPECT_GT(car->speedKmh(), 25.0f);
    // Progress is read on world Z alone, so this holds only while the car's spawn faces along +Z.
    EXPECT_GT(player->transform().position().z - start.z, 10.0f);

    game.Press(KeyCode::Escape);
    // Pausing stops game time and mutes the sound. Both must be back at 1 after the return, or the
    // menu would be frozen and silent.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    ASSERT_TRUE(game.Click("DrivingCanvas/PausePanel/GarageButton"));
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene().name() == "Menu"; }, 10.0));
    game.StepSeconds(2.0);
    // The count covers the whole session, so this also shows that no interstitial came up before
    // the return.
    EXPECT_EQ(game.Ads().shows(AdFormat::Interstitial), 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    // The manager came along through both loads; a second one from the reloaded menu would make
    // this 2.
    EXPECT_EQ(FindObjectsOfType<LoadingManager>().size(), 1u);
    EXPECT_EQ(game.Log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ic::test
