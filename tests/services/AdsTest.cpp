/*
 * Drives the rewarded, interstitial and app-open ad holders, the consent flow and the test device
 * id against scripted services in a HeadlessGame. Load, show and consent outcomes are scripted
 * before the component that uses them is created, because the holders start loading within their
 * first frames. Stepping frames lets the answers arrive; the tests then read request counts, flags
 * and the log. FirstStart puts consent and the three holders together for the tests where loading
 * must wait for an answer.
 */
#include <gtest/gtest.h>

#include "platform/core/Md5.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/services/ScriptedAds.h"
#include "platform/services/ScriptedConsent.h"
#include "platform/services/ScriptedDevice.h"
#include "services/ads/AppOpen.h"
#include "services/ads/GoogleUMP.h"
#include "services/ads/Interstitial.h"
#include "services/ads/RewardedAdManager.h"
#include "services/ads/TestAds.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

using Load = ScriptedAds::LoadOutcome;
using Show = ScriptedAds::ShowOutcome;

// The first fields script the ad service, the last two are the expected results. An empty loads
// list leaves the default, a load that succeeds, as the Earned row shows.
struct RewardedCase {
    const char* name;
    std::vector<Load> loads;
    Show show;
    int rewards;
    bool noticeShown;
};

class RewardedContract : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedContract, TheActionRunsOnlyWhenTheRewardWasEarned) {
    const RewardedCase& c = GetParam();
    HeadlessGame game;
    game.Ads().QueueLoads(AdFormat::Rewarded, c.loads);
    game.Ads().SetShowOutcome(AdFormat::Rewarded, c.show);
    SceneObject* notice = SceneObject::Create("ModalAdsNotReady");
    // Hidden to begin with, so that finding it active later can be put down to ShowAd.
    notice->SetActive(false);
    auto* manager = SceneObject::Create("Ads")->AddComponent<RewardedAdManager>();
    manager->ModalAdsNotReady = notice;
    // The first load has to be over, well or badly, before the ad is asked for.
    game.Step(3);

    int rewards = 0;
    manager->ShowAd([&] { ++rewards; });
    game.Step(5);
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(notice->activeSelf(), c.noticeShown);
    EXPECT_EQ(game.Log().ContainsText("Iklan belum siap."), c.noticeShown);
    // Whatever happened, a fresh ad is on its way or ready.
    EXPECT_GE(game.Ads().loadRequests(AdFormat::Rewarded), 2);
}

// NotReady scripts Show::Earned as well, but its only load fails, so there is no ad to earn from:
// no reward, and the notice appears.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedContract,
    ::testing::Values(RewardedCase{"Earned", {}, Show::Earned, 1, false},
                      RewardedCase{"ClosedEarly", {}, Show::ClosedEarly, 0, false},
                      RewardedCase{"FailedToOpen", {}, Show::FailedToOpen, 0, false},
                      RewardedCase{"NotReady", {Load::Failed}, Show::Earned, 0, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RewardedAdManager, RetriesAFailedLoadEveryFifteenSeconds) {
    HeadlessGame game;
    game.Ads().QueueLoads(AdFormat::Rewarded, {Load::Failed, Load::Failed});
    SceneObject::Create("Ads")->AddComponent<RewardedAdManager>();
    game.Step(2);
    EXPECT_TRUE(game.Log().Contains(LogLevel::Warning, "Ad Load Failed: No fill"));
    EXPECT_EQ(game.Ads().loadRequests(AdFormat::Rewarded), 1);
    // Together with the two frames above this stays just short of fifteen seconds after the
    // failure; the next 0.3 seconds carry the total to about 15.1, past the retry.
    game.StepSeconds(14.8);
    EXPECT_EQ(game.Ads().loadRequests(AdFormat::Rewarded), 1);
    game.StepSeconds(0.3);
    EXPECT_EQ(game.Ads().loadRequests(AdFormat::Rewarded), 2);
    // The first retry used up the second queued failure. The next one, fifteen seconds on, finds
    // the queue empty and succeeds, which isReady confirms.
    game.StepSeconds(15.2);
    EXPECT_EQ(game.Ads().loadRequests(AdFormat::Rewarded), 3);
    EXPECT_TRUE(RewardedAdManager::Instance->isReady());
}

TEST(RewardedAdManager, WithoutInternetWaitsForTheConnectionThenLoadsFiveSecondsLater) {
    HeadlessGame game;
    game.Device().SetReachability(InternetReachability::NotReachable);
    SceneObject::Create("Ads")->AddComponent<RewardedAdManager>();
    // Long enough for two fifteen-second retries, so a count of zero shows that none is attempted
    // while offline.
    game.StepSeconds(30);
    EXPECT_EQ(game.Ads().loadRequests(AdFormat::Rewarded), 0);

    game.Device().SetReachability(InternetReachability::ViaLocalArea);
    game.Step();
    EXPECT_TRUE(game.Log().ContainsText("Koneksi kembali! Mencoba reload iklan..."));
    // The two steps bracket the five-second delay: nothing after 4.9 seconds, one request by 5.1.
    game.StepSeconds(4.9);
    EXPECT_EQ(game.Ads().loadRequests(AdFormat::Rewarded), 0);
    game.StepSeconds(0.2);
    EXPECT_EQ(game.Ads().loadRequests(AdFormat::Rewarded), 1);
}

TEST(RewardedAdManager, ASecondManagerRemovesItsOwnObject) {
    HeadlessGame game;
    auto* first = SceneObject::Create("First")->AddComponent<RewardedAdManager>();
    // A Ref turns false once its object is destroyed, which the last check relies on; a raw
    // pointer would be left dangling.
    Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<RewardedAdManager>();
    game.Step();
    EXPECT_EQ(RewardedAdManager::Instance, first);
    EXPECT_FALSE(second);
}

struct InterstitialCase {
    const char* name;
    std::vector<Load> loads;
    Show show;
};

class InterstitialCallback : public ::testing::TestWithParam<InterstitialCase> {};

TEST_P(InterstitialCallback, RunsExactlyOnceOnEveryPath) {
    HeadlessGame game;
    game.Ads().QueueLoads(AdFormat::Interstitial, GetParam().loads);
    game.Ads().SetShowOutcome(AdFormat::Interstitial, GetParam().show);
    auto* interstitial = SceneObject::Create("Ads")->AddComponent<Interstitial>();
    game.Step(3);
    // Counted apart, because a shared total of 2 could also come from one callback run twice and
    // the other dropped.
    int first = 0;
    int second = 0;
    interstitial->ShowAd([&] { ++first; });
    // Asked again while the first is on screen: both wait for the same close.
    interstitial->ShowAd([&] { ++second; });
    game.Step(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// NotReady and NullAd leave no ad to show, so no close will ever come and the callbacks have to
// run without one.
INSTANTIATE_TEST_SUITE_P(Outcomes, InterstitialCallback,
                         ::testing::Values(InterstitialCase{"Closed", {}, Show::ClosedEarly},
                                           InterstitialCase{"FailedToOpen", {}, Show::FailedToOpen},
                                           InterstitialCase{"NotReady", {Load::Failed}, Show::Earned},
                                           InterstitialCase{"NullAd", {Load::Nothing}, Show::Earned}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Interstitial, ADestroyedHolderStillReleasesItsWaiters) {
    HeadlessGame game;
    SceneObject* holder = SceneObject::Create("Ads");
    auto* interstitial = holder->AddComponent<Interstitial>();
    game.Step(3);
    int calls = 0;
    interstitial->ShowAd([&] { ++calls; });
    // No frame runs between ShowAd and Destroy. The callback must still come once, or a caller
    // that continues from it would be stuck.
    Destroy(holder);
    game.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST(AppOpen, ShowsOnReturnToTheForegroundOnlyWithinFourHours) {
    for (int hoursAway : {1, 5}) {
        SCOPED_TRACE(hoursAway);
        HeadlessGame game;
        SceneObject::Create("Ads")->AddComponent<AppOpen>();
        game.Step(4);
        game.engine().SendApplicationPause(true);
        // The clock jumps while the game is paused, so the loaded ad ages without any frames being
        // stepped. One hour away gives one show; five hours give none and the error line instead.
        game.Device().AdvanceClock(std::chrono::hours(hoursAway));
        game.engine().SendApplicationPause(false);
        game.Step(3);
        EXPECT_TRUE(game.Log().ContainsText("App State changed to : Foreground"));
        EXPECT_EQ(game.Ads().shows(AdFormat::AppOpen), hoursAway < 4 ? 1 : 0);
        EXPECT_EQ(game.Log().Contains(LogLevel::Error, "App open ad is not ready yet."), hoursAway >= 4);
    }
}

// The fields up to updateError script the consent service, the last two are the expected results.
// An empty updateError means that the consent update succeeds.
struct ConsentCase {
    const char* name;
    ConsentStatus status;
    bool formAvailable;
    bool agrees;
    std::optional<std::string> updateError;
    int formsShown;
    bool adsAllowed;
};

class ConsentFlow : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentFlow, AsksOnlyWhenRequiredAndOnlyOnce) {
    const ConsentCase& c = GetParam();
    HeadlessGame game;
    game.Consent().Script(c.status, c.formAvailable, c.agrees);
    game.Consent().SetUpdateError(c.updateError);
    SceneObject::Create("Consent")->AddComponent<GoogleUMP>();
    game.Step(12);
    EXPECT_EQ(game.Consent().formsShown(), c.formsShown);
    EXPECT_EQ(game.Consent().CanRequestAds(), c.adsAllowed);
    EXPECT_TRUE(game.Consent().lastRequest().debugInsideEea);
    if (c.updateError) {
        EXPECT_TRUE(game.Log().Contains(LogLevel::Error, *c.updateError));
    }
}

// UpdateFails is scripted to agree, yet the failed update comes before the question: no form is
// shown and ads stay barred.
INSTANTIATE_TEST_SUITE_P(
    Answers, ConsentFlow,
    ::testing::Values(ConsentCase{"Agrees", ConsentStatus::Required, true, true, {}, 1, true},
                      ConsentCase{"Refuses", ConsentStatus::Required, true, false, {}, 1, false},
                      ConsentCase{"NotRequired", ConsentStatus::NotRequired, true, true, {}, 0, true},
                      ConsentCase{"UpdateFails", ConsentStatus::Required, true, true, "offline", 0, false}),
    [](const auto& param) { return std::string(param.param.name); });

// The ad holders of a first start, with the consent question open until the player answers.
struct FirstStart {
    HeadlessGame game;
    AppOpen* appOpen = nullptr;
    Interstitial* interstitial = nullptr;
    RewardedAdManager* rewarded = nullptr;

    explicit FirstStart(bool agrees) {
        game.Consent().Script(ConsentStatus::Required, true, agrees);
        // The scripted ads are tied to consent before any holder exists, so no early load can slip
        // through ungated.
        game.Ads().RequireConsent(&game.Consent());
        SceneObject* ads = SceneObject::Create("GoogleAds");
        ads->AddComponent<GoogleUMP>();
        appOpen = ads->AddComponent<AppOpen>();
        interstitial = ads->AddComponent<Interstitial>();
        rewarded = SceneObject::Create("RewardedAdManager")->AddComponent<RewardedAdManager>();
    }

    int Requests() {
        int all = 0;
        for (AdFormat f : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded}) all += game.Ads().loadRequests(f);
        return all;
    }
    // Lines that mention consent, in any letter case.
    int ConsentLines() {
        int lines = 0;
        for (const LogEntry& entry : game.Log().Entries()) {
            std::string text = entry.text;
            // The cast to unsigned char matters: tolower is undefined for negative values, which
            // bytes outside ASCII give where char is signed.
            for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            lines += text.find("consent") != std::string::npos ? 1 : 0;
        }
        return lines;
    }
};

TEST(AdsAndConsent, NothingIsRequestedBeforeTheAnswerAndEveryFormatLoadsAfterAYes) {
    FirstStart start(true);
    for (int frame = 0; frame < 60 && start.game.Consent().status() != ConsentStatus::Obtained; ++frame) {
        start.game.Step();
        // The status is read again after the step, because the frame that brings the answer may
        // already start the loads.
        if (start.game.Consent().status() != ConsentStatus::Obtained) {
            EXPECT_EQ(start.Requests(), 0) << "frame " << frame;
        }
    }
    // The loop also ends after 60 frames without an answer; this stops the test in that case.
    ASSERT_TRUE(start.game.Consent().CanRequestAds());
    start.game.Step(4);
    EXPECT_TRUE(start.appOpen->hasAd());
    EXPECT_TRUE(start.interstitial->hasAd());
    EXPECT_TRUE(start.rewarded->isReady());
    // One request for each of the three formats; a repeated load would push the sum higher.
    EXPECT_EQ(start.Requests(), 3);
    EXPECT_EQ(start.game.Log().Count(LogLevel::Error), 0);
    EXPECT_EQ(start.game.Log().Count(LogLevel::Warning), 0);
}

TEST(AdsAndConsent, AfterANoNothingIsRequestedAndTheRefusalIsSaidOnce) {
    FirstStart start(false);
    start.game.StepSeconds(8.0);
    int closed = 0;
    // The way back to the menu asks for an interstitial: it passes at once, quietly.
    start.interstitial->ShowAd([&] { ++closed; });
    // An app-open ad that is not ready logs an error in the foreground test above. After a refusal
    // the same call must stay quiet, as the error count below demands.
    start.appOpen->ShowAd();
    // With the 8 seconds before, this makes a full minute, or four retry periods of fifteen
    // seconds. A holder that kept trying would show up in the requests or in repeated consent
    // lines.
    start.game.StepSeconds(52.0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(start.Requests(), 0);
    EXPECT_EQ(start.ConsentLines(), 1);
    EXPECT_EQ(start.game.Log().Count(LogLevel::Error), 0);
    EXPECT_EQ(start.game.Log().Count(LogLevel::Warning), 0);
}

// There is no field for the expected result, since every row must end the same way: two requests
// and an ad in hand.
struct ReloadCase {
    const char* name;
    AdFormat format;
    std::vector<Load> loads;
    Show show;
};

class ReloadAfterUse : public ::testing::TestWithParam<ReloadCase> {};

// Each use (shown, failed to open, or wanted while none was loaded) leaves a fresh ad behind.
TEST_P(ReloadAfterUse, AFreshAdIsHeldForTheNextUse) {
    const ReloadCase& c = GetParam();
    HeadlessGame game;
    game.Ads().QueueLoads(c.format, c.loads);
    game.Ads().SetShowOutcome(c.format, c.show);
    SceneObject* holder = SceneObject::Create("GoogleAds");
    // Both holders load side by side, but the requests are counted by format, so the one not under
    // test does not disturb the result.
    auto* appOpen = holder->AddComponent<AppOpen>();
    auto* interstitial = holder->AddComponent<Interstitial>();
    game.Step(4);
    if (c.format == AdFormat::AppOpen) appOpen->ShowAd();
    else interstitial->ShowAd(nullptr);
    game.Step(6);
    // One request at the start and one after the use. In the NotLoaded rows the first fails and
    // the second, with the queue empty, succeeds.
    EXPECT_EQ(game.Ads().loadRequests(c.format), 2);
    EXPECT_TRUE(c.format == AdFormat::AppOpen ? appOpen->hasAd() : interstitial->hasAd());
}

INSTANTIATE_TEST_SUITE_P(
    Uses, ReloadAfterUse,
    ::testing::Values(ReloadCase{"InterstitialClosed", AdFormat::Interstitial, {}, Show::ClosedEarly},
                      ReloadCase{"InterstitialFailedToOpen", AdFormat::Interstitial, {}, Show::FailedToOpen},
                      ReloadCase{"InterstitialNotLoaded", AdFormat::Interstitial, {Load::Failed}, Show::ClosedEarly},
                      ReloadCase{"AppOpenClosed", AdFormat::AppOpen, {}, Show::ClosedEarly},
                      ReloadCase{"AppOpenFailedToOpen", AdFormat::AppOpen, {}, Show::FailedToOpen},
                      ReloadCase{"AppOpenNotLoaded", AdFormat::AppOpen, {Load::Failed}, Show::ClosedEarly}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TestAds, TheTestIdIsTheLowerCaseDigestOfTheDeviceIdentifier) {
    HeadlessGame game;
    game.Device().SetIdentifier("a1b2c3");
    // HexUpper gives capital letters, so the digest is lowered before the comparison.
    std::string expected = Md5::HexUpper("a1b2c3");
    for (char& ch : expected) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(TestAds::GetDeviceID(), expected);
}

}  // namespace
}  // namespace ic::test
