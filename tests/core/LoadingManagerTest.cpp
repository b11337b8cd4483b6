/*
 * Drives LoadingManager through its startup screen, scene loads, restarts and the return to the
 * menu, with scripted ads counting what was shown. NewLoader builds the loader and its widgets,
 * and simulated time then moves the progress on. The startup screen takes eight seconds, so tests
 * of later loads first step 8.5 seconds to get it out of the way.
 */
#include <gtest/gtest.h>

#include "core/LoadingManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/services/ScriptedAds.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "services/ads/AppOpen.h"
#include "services/ads/Interstitial.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// A loader wired as the menu scene wires it.
struct Loader {
    LoadingManager* manager;
    SceneObject* panel;
    UiImage* circle;
    Text* percent;
    Text* info;
    UiImage* fade;
};

// The root stays inactive until the fields are wired, so the loader wakes with all of them set.
// Without ads its GoogleAds field is left as it was.
Loader NewLoader(bool withAds = true) {
    SceneObject* root = SceneObject::Create("LoadingManager");
    root->SetActive(false);
    Loader l{};
    l.manager = root->AddComponent<LoadingManager>();
    l.panel = SceneObject::Create("LoadingPanel", &root->transform());
    l.circle = SceneObject::Create("Circle", &l.panel->transform())->AddComponent<UiImage>();
    l.percent = SceneObject::Create("Percent", &l.panel->transform())->AddComponent<Text>();
    l.info = SceneObject::Create("Info", &l.panel->transform())->AddComponent<Text>();
    l.fade = SceneObject::Create("Fade", &root->transform())->AddComponent<UiImage>();
    l.manager->LoadingPanel = l.panel;
    l.manager->circle = l.circle;
    l.manager->percent = l.percent;
    l.manager->loadingInfo = l.info;
    l.manager->screenFade = l.fade;
    if (withAds) {
        SceneObject* ads = SceneObject::Create("GoogleAds", &root->transform());
        ads->AddComponent<AppOpen>();
        ads->AddComponent<Interstitial>();
        // The ad components start switched off, leaving it to the loader to wake them.
        ads->SetActive(false);
        l.manager->GoogleAds = ads;
    }
    root->SetActive(true);
    return l;
}

TEST(LoadingProgress, PercentAndStatusTable) {
    struct Case {
        float progress;
        const char* percent;
        const char* status;
    };
    // Halves round to the even number: 33.5 and 34.5 both show 34, and 97.5 shows 98. The status
    // follows the rounded percent, so 33.5 already reads "Please wait..." while 33.4 does not.
    const Case cases[] = {{0, "0%", "Loading..."},         {33.4f, "33%", "Loading..."},
                          {33.5f, "34%", "Please wait..."}, {34.5f, "34%", "Please wait..."},
                          {67.9f, "68%", "Almost done..."}, {97.2f, "97%", "Almost done..."},
                          {97.5f, "98%", "Ready!"},         {100, "100%", "Ready!"}};
    for (const Case& c : cases) {
        const int shown = LoadingManager::ShownPercent(c.progress);
        EXPECT_EQ(std::to_string(shown) + "%", c.percent) << c.progress;
        EXPECT_STREQ(LoadingManager::StatusFor(shown), c.status) << c.progress;
    }
}

TEST(LoadingStartup, EightSecondsThenTheAppOpenAdAndThePanelGoes) {
    HeadlessGame game;
    Loader l = NewLoader();
    // Each frame shows the time before it, summed in floats: a hair past 4 s.
    game.StepSeconds(4.05);
    EXPECT_EQ(l.percent->text, "50%");
    EXPECT_EQ(l.info->text, "Please wait...");
    EXPECT_TRUE(l.panel->activeSelf());
    // This makes 7.92 seconds in all, just short of eight, so the ad must not have been shown yet.
    // The next 0.12 seconds cross the mark.
    game.StepSeconds(3.87);
    EXPECT_EQ(l.percent->text, "98%");
    EXPECT_EQ(l.info->text, "Ready!");
    EXPECT_EQ(game.Ads().shows(AdFormat::AppOpen), 0);
    game.StepSeconds(0.12);
    EXPECT_FALSE(l.panel->activeSelf());
    EXPECT_EQ(l.percent->text, "100%");
    EXPECT_EQ(game.Ads().shows(AdFormat::AppOpen), 1);
    game.StepSeconds(2.5);
    EXPECT_LE(l.fade->color.a, 0.0f);
}

TEST(LoadingScene, AOneFrameLoadStillShowsTheProgressRising) {
    HeadlessGame game;
    Loader l = NewLoader(false);
    game.StepSeconds(8.5);
    SceneLoading::Load("Play");
    game.StepSeconds(1.0);
    EXPECT_EQ(game.ActiveScene().name(), "Play");
    // The scene is already active, but the bar climbs at about 30 points a second, so one second
    // shows about 30.
    EXPECT_NEAR(l.manager->currentLerpPercentage(), 30.0f, 1.0f);
    EXPECT_EQ(l.info->text, "Loading...");
    EXPECT_TRUE(l.panel->activeSelf());
    EXPECT_TRUE(game.StepUntil([&] { return l.info->text == "Ready!"; }, 3.0));
    // "Ready!" needs 97.5 points, which takes about 3.25 seconds at that rate; an earlier finish
    // would mean that the bar had jumped.
    EXPECT_GT(Time::time(), 8.5 + 3.2);
    EXPECT_TRUE(game.StepUntil([&] { return !l.panel->activeSelf(); }, 1.0));
}

TEST(LoadingScene, RestartsShowAnInterstitialEveryThirdTime) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Play"));
    Loader l = NewLoader();
    game.StepSeconds(8.5);
    std::vector<int> shownAfter;
    for (int restart = 1; restart <= 6; ++restart) {
        SceneLoading::Restart();
        // Six seconds let each restart finish before the next one begins.
        game.StepSeconds(6.0);
        shownAfter.push_back(game.Ads().shows(AdFormat::Interstitial));
    }
    // Restarts 3 and 6 each add one ad, and the count stands still in between.
    EXPECT_EQ(shownAfter, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    EXPECT_EQ(l.manager->restarts(), 6);
}

TEST(LoadingScene, ZeroAdsFrequencyNeverShowsAnAd) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Play"));
    Loader l = NewLoader();
    l.manager->adsFrequency = 0;
    game.StepSeconds(8.5);
    // Three restarts are enough for the default frequency to show an ad, so a count of zero comes
    // from the setting.
    for (int restart = 0; restart < 3; ++restart) {
        SceneLoading::Restart();
        game.StepSeconds(6.0);
    }
    EXPECT_EQ(game.Ads().shows(AdFormat::Interstitial), 0);
}

TEST(LoadingMenu, InterruptsARunningLoadWhichNeverActivates) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Play"));
    Loader l = NewLoader();
    game.StepSeconds(8.5);
    auto extreme = game.engine().Scenes().LoadSceneAsync("Extreme");
    // Holding back activation keeps this load open, so the load of "Play" requested next is still
    // under way when the menu is called.
    extreme->allowSceneActivation = false;  // a long load, still running
    SceneLoading::Load("Play");
    game.Step();
    SceneLoading::LoadMenu();
    // No step lies between, so LoadMenu must hide the panel at once.
    EXPECT_FALSE(l.panel->activeSelf());
    game.engine().Scenes().Cancel(extreme);
    game.StepSeconds(5.0);
    // Ending in "Menu" after five more seconds shows that the interrupted load of "Play" did not
    // take over later.
    EXPECT_EQ(game.ActiveScene().name(), "Menu");
    EXPECT_FALSE(l.panel->activeSelf());
    EXPECT_EQ(game.Ads().shows(AdFormat::Interstitial), 1);
    EXPECT_LE(l.fade->color.a, 0.0f);
}

TEST(LoadingMenu, ASecondLoaderRemovesItself) {
    HeadlessGame game;
    Loader first = NewLoader(false);
    // The Ref can be checked after the second loader has destroyed itself, when its plain pointer
    // would no longer be valid.
    Ref<SceneObject> second = &NewLoader(false).manager->sceneObject();
    game.Step();
    EXPECT_EQ(LoadingManager::Instance, first.manager);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace ic::test
