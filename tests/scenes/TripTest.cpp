/*
 * Drives the first leg of a route on the real driving scene and follows the money: the trip
 * panel's promise, the finish panel's reward, then the wallet after the claim. A TestDriver is
 * asked for input on every check of the waiting loop until the finish panel opens. The wallet has
 * to exist before the scene loads and survive that load, because the balance is compared across
 * it. A second, shorter test looks only at the order of the panels on the driving screen.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "core/CurrencyManager.h"
#include "core/GameManager.h"
#include "jobs/JobManager.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "scenes/TestDriver.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// Covers both a missing object and an object without a Text, returning the path in either case so
// that the failed comparison names it.
std::string TextOf(HeadlessGame& game, const std::string& path) {
    SceneObject* label = game.Find(path);
    return label && label->GetComponent<Text>() ? label->GetComponent<Text>()->text : "<missing " + path + ">";
}

// The route screen's keys for the first city to the second, as it saves them.
HeadlessGameOptions FirstLeg() {
    HeadlessGameOptions options{.prefs = FirstLegRoute()};
    // TestDriver works the arrow buttons and pedals, so the game must start with this control
    // scheme or the car would not answer it.
    options.prefs.emplace_back("Controller", std::string("Arrow"));
    return options;
}

TEST(TripInTheWorld, DrivingToTheNextCityPaysTheRouteIncomeIntoTheWallet) {
    HeadlessGame game(FirstLeg());
    // The wallet comes from the menu in the game; here it waits for the drive.
    SceneObject* walletHolder = SceneObject::Create("Wallet");
    auto* wallet = walletHolder->AddComponent<CurrencyManager>();
    // Loading the next scene would otherwise destroy the holder, and the wallet pointer used after
    // the drive would no longer be valid.
    DontDestroyOnLoad(*walletHolder);
    const int before = wallet->GetMoney();
    ASSERT_TRUE(game.LoadScene("Play"));
    game.Step(3);
    EXPECT_EQ(TextOf(game, "DrivingCanvas/TripPanel/DestinationText"), "Harbourside \u2192 Millbrook\nPotential Income: 500");
    EXPECT_EQ(TextOf(game, "DrivingCanvas/TripPanel/NextCityText"), "Millbrook");

    SceneObject* car = FindWithTag("Player");
    ASSERT_NE(car, nullptr);
    const auto& cities = FindObjectOfType<GameManager>()->citySpawnPoints;
    ASSERT_GE(cities.size(), 2u);
    const glm::vec3 destination = cities[1]->position();
    std::vector<glm::vec3> way = GpsRoute(car->transform().position(), destination);
    // The GPS path ends at the node nearest to the city, which need not be the city itself, so the
    // city's own position is added as the last point to drive to.
    way.push_back(destination);
    TestDriver driver(*car, way, 14.0f);
    auto* job = FindObjectOfType<JobManager>();
    ASSERT_NE(job, nullptr);
    SceneObject* finish = job->FinishPanel.get();
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->activeSelf());
    const bool arrived = game.StepUntil(
        [&] {
            // Drive returns false once the route's end is reached. From then on the brake is held
            // on each pass, keeping the car in place while the finish panel is awaited.
            if (!driver.Drive()) driver.Stop();
            return finish->activeSelf();
        },
        240.0);
    ASSERT_TRUE(arrived) << "stopped " << glm::distance(car->transform().position(), destination) << " from the city";
    EXPECT_EQ(TextOf(game, "DrivingCanvas/FinishPanel/Card/FinishRewardText"), "500");
    EXPECT_FALSE(job->ControllPanel->activeSelf());

    ASSERT_TRUE(game.Click("DrivingCanvas/FinishPanel/Card/ClaimButton"));
    game.Step();
    // Compared with the balance read before the drive, so the test does not depend on how much a
    // new wallet starts with.
    EXPECT_EQ(wallet->GetMoney(), before + 500);
    EXPECT_FALSE(finish->activeSelf());
    EXPECT_TRUE(job->BackPanel->activeSelf());
    EXPECT_EQ(TextOf(game, "DrivingCanvas/TripPanel/DestinationText"), "TRIP COMPLETED");
    EXPECT_EQ(game.Log().Count(LogLevel::Error), 0);
}

TEST(TripInTheWorld, ThePausePanelStaysOverTheTripPanels) {
    HeadlessGame game(FirstLeg());
    ASSERT_TRUE(game.LoadScene("Play"));
    const auto& screen = game.Find("DrivingCanvas")->transform().children();
    ASSERT_FALSE(screen.empty());
    // Later children are drawn over earlier ones, so being last is what keeps the pause panel on
    // top.
    EXPECT_EQ(screen.back()->sceneObject().name(), "PausePanel");
}

}  // namespace
}  // namespace ic::test
