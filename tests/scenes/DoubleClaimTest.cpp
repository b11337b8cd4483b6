/*
 * Checks the doubled claim on the arrival panel with and without a rewarded-ad manager. The first
 * test goes from the menu into the drive with the menu's global managers, forces the arrival,
 * claims double and returns to the menu to count the managers again. The second starts in the
 * driving scene with only a wallet of its own making, so the claim ends in a notice and the panel
 * stays open.
 */
#include <gtest/gtest.h>

#include "core/CurrencyManager.h"
#include "core/LoadingManager.h"
#include "jobs/JobManager.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/services/ScriptedAds.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdManager.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// A missing object or label gives a marker with its path, so a failed comparison names what was
// not found instead of crashing on a null pointer.
std::string TextOf(HeadlessGame& game, const std::string& path) {
    SceneObject* label = game.Find(path);
    return label && label->GetComponent<Text>() ? label->GetComponent<Text>()->text : "<missing " + path + ">";
}

// From the menu into the drive, as a player goes: the menu's global objects come along.
TEST(DoubleClaim, TheMenusGlobalObjectsReachTheDriveAndTheAdDoublesTheIncome) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Menu"));
    // Long enough for the start-up screen to go before the first click.
    game.StepSeconds(8.3);
    ASSERT_TRUE(game.Click("MenuCanvas/PlayButton"));
    ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/StartList/Viewport/StartContent/City0"));
    game.Step();
    ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/FinishList/Viewport/FinishContent/City2"));
    ASSERT_TRUE(game.Click("MenuCanvas/RouteScreen/PlayButton"));
    // The scene's name alone is not enough; waiting for loading() to end as well keeps the next
    // steps off a half-finished load.
    ASSERT_TRUE(game.StepUntil([&] { return game.ActiveScene().name() == "Play" && !game.engine().Scenes().loading(); }, 20.0));
    game.StepSeconds(4.0);

    EXPECT_NE(LoadingManager::Instance, nullptr);
    ASSERT_NE(CurrencyManager::Instance, nullptr);
    ASSERT_NE(RewardedAdManager::Instance, nullptr);
    EXPECT_TRUE(RewardedAdManager::Instance->isReady());
    // Taken before the claim, so the check below is on the gain and does not depend on the
    // starting balance.
    const int before = CurrencyManager::Instance->GetMoney();

    auto* job = FindObjectOfType<JobManager>();
    ASSERT_NE(job, nullptr);
    // Forces the arrival, so the route need not be driven.
    job->OnJobFinished();
    ASSERT_TRUE(game.Click("DrivingCanvas/FinishPanel/Card/ClaimDoubleButton"));
    game.Step(10);
    EXPECT_EQ(game.Ads().shows(AdFormat::Rewarded), 1);
    // The trip's 1000 is paid twice: a wallet of 10,000 would end at 12,000.
    EXPECT_EQ(CurrencyManager::Instance->GetMoney(), before + 2 * 1000);
    EXPECT_TRUE(job->BackPanel->activeSelf());

    // Back in the menu the same three are there, once each.
    ASSERT_TRUE(game.Click("DrivingCanvas/BackPanel/MenuButton"));
    ASSERT_TRUE(
        game.StepUntil([&] { return game.ActiveScene().name() == "Menu" && !game.engine().Scenes().loading(); }, 10.0));
    game.Step(3);
    // Loading the menu again could bring a second copy of each manager; a count of one shows that
    // none stayed.
    EXPECT_EQ(FindObjectsOfType<LoadingManager>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<CurrencyManager>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<RewardedAdManager>().size(), 1u);
    EXPECT_EQ(game.Log().Count(LogLevel::Error), 0);
}

// The drive started without the menu has no ad manager: the arrival panel says the claim cannot be doubled.
TEST(DoubleClaim, WithoutAnAdManagerTheArrivalPanelSaysSo) {
    HeadlessGame game({.prefs = FirstLegRoute()});
    SceneObject* walletHolder = SceneObject::Create("Wallet");
    walletHolder->AddComponent<CurrencyManager>();
    // Keeps the wallet through the scene load that follows; without it the claim would have no
    // CurrencyManager from the menu to rely on.
    DontDestroyOnLoad(*walletHolder);
    ASSERT_TRUE(game.LoadScene("Play"));
    game.Step(3);
    auto* job = FindObjectOfType<JobManager>();
    ASSERT_NE(job, nullptr);
    job->OnJobFinished();
    game.Step();
    EXPECT_EQ(TextOf(game, "DrivingCanvas/FinishPanel/Card/ClaimNoticeText"), "");
    ASSERT_TRUE(game.Click("DrivingCanvas/FinishPanel/Card/ClaimDoubleButton"));
    game.Step();
    EXPECT_EQ(TextOf(game, "DrivingCanvas/FinishPanel/Card/ClaimNoticeText"),
              "Ads are not available, so the reward cannot be doubled.");
    EXPECT_TRUE(job->FinishPanel->activeSelf());
}

}  // namespace
}  // namespace ic::test
