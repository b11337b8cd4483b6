#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "jobs/JobManager.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "scenes/TestDriver.h"
#include "support/HeadlessGame.h"
#include "train/JourneyRouteUI.h"

namespace ic::test {
namespace {

// The whole loop as a player does it: the menu's route screen (city 0 to city 2, the
// normal drive), the drive through city 1 steered through the input hub on real
// physics, arrival, the claim, and the balance still good after a restart.
TEST(TripEndToEnd, ChooseARouteDriveItGetPaidAndKeepTheMoney) {
    int coins = 0;
    std::string hash;
    int paidBalance = 0;
    {
        HeadlessGame game({.prefs = {{"Controller", std::string("Arrow")}}});
        ASSERT_TRUE(game.LoadScene("Menu"));
        game.StepSeconds(8.3);  // the start-up screen and its ad
        ASSERT_NE(CurrencyManager::Instance, nullptr);
        const int before = CurrencyManager::Instance->GetMoney();

        ASSERT_TRUE(game.Click("MenuCanvas/PlayButton"));
        ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/StartList/Viewport/StartContent/City0"));
        game.Step();
        ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/FinishList/Viewport/FinishContent/City2"));
        EXPECT_EQ(game.Find("MenuCanvas/RouteScreen/IncomeText")->GetComponent<Text>()->text, "1,000");
        ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/PlayButton"));
        ASSERT_TRUE(game.StepUntil(
            [&] { return game.ActiveScene().name() == "Play" && !game.engine().Scenes().loading(); }, 20.0));
        EXPECT_EQ(Prefs::GetString("GameType"), "Offline");

        SceneObject* car = FindWithTag("Player");
        const auto& cities = FindObjectOfType<GameManager>()->citySpawnPoints;
        const glm::vec3 destination = cities[2]->position();
        std::vector<glm::vec3> way = GpsRoute(car->transform().position(), destination);
        way.push_back(destination);
        TestDriver driver(*car, way, 18.0f);
        auto* job = FindObjectOfType<JobManager>();
        ASSERT_NE(job, nullptr);
        bool passedCityOne = false;
        const bool arrived = game.StepUntil(
            [&] {
                if (glm::distance(car->transform().position(), cities[1]->position()) < 30.0f) passedCityOne = true;
                if (!driver.Drive()) driver.Stop();
                return job->FinishPanel->activeSelf();
            },
            300.0);
        ASSERT_TRUE(arrived) << "stopped " << glm::distance(car->transform().position(), destination) << " short";
        EXPECT_TRUE(passedCityOne);
        // The journey strip on the screen followed: three cities, all passed.
        ASSERT_NE(job->journeyRouteUI.get(), nullptr);
        EXPECT_EQ(job->journeyRouteUI->stations().size(), 3u);
        EXPECT_EQ(job->journeyRouteUI->currentIndex(), 2);

        ASSERT_TRUE(game.Click("DrivingCanvas/FinishPanel/Card/ClaimButton"));
        game.Step();
        paidBalance = CurrencyManager::Instance->GetMoney();
        EXPECT_EQ(paidBalance, before + 1000);
        coins = Prefs::GetInt(CurrencyManager::COIN_KEY);
        hash = Prefs::GetString(CurrencyManager::HASH_KEY);
        EXPECT_EQ(game.Log().Count(LogLevel::Error), 0);
    }
    // A new start from the saved values: the guarded balance reads back, not reset.
    HeadlessGame restarted({.prefs = {{CurrencyManager::COIN_KEY, coins}, {CurrencyManager::HASH_KEY, hash}}});
    ASSERT_TRUE(restarted.LoadScene("Menu"));
    ASSERT_NE(CurrencyManager::Instance, nullptr);
    EXPECT_EQ(CurrencyManager::Instance->GetMoney(), paidBalance);
}

}  // namespace
}  // namespace ic::test
