/*
 * Plays whole trips in a simulated scene and checks what the player would see: city labels,
 * distances, panels, the marker, the GPS route and the money. A TripScene has already tried to
 * start its trip when its constructor returns. The tests then move the car, jump to the end with
 * Arrive or press claim buttons, and read the job's texts and panels. Distances, ad loading and ad
 * results need frames, so the Step calls between an action and its checks matter. Variants of one
 * behaviour are kept as tables of named cases.
 */
#include <gtest/gtest.h>

#include <limits>

#include <glm/geometric.hpp>

#include "core/CurrencyManager.h"
#include "jobs/JobManager.h"
#include "jobs/TripScene.h"
#include "navigation/GPSRoute.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/services/ScriptedAds.h"
#include "platform/services/ScriptedConsent.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdManager.h"
#include "train/JourneyRouteUI.h"

namespace ic::test {
namespace {

// The default trip runs from city 2 to city 5 with an income of 1500 and 10,000 in the wallet. No
// frame is stepped before the first block of checks, so the labels, panels and marker must be
// right as soon as the scene is built.
TEST(Trip, StartShowsTheRouteAndMarksTheDestination) {
    TripScene trip;
    JobManager& job = *trip.job;
    EXPECT_TRUE(job.isJobActive());
    EXPECT_EQ(job.departureCityText->text, "City2");
    EXPECT_EQ(job.destinationCityText->text, "City5");
    EXPECT_EQ(job.currentCityText->text, "City2");
    EXPECT_EQ(job.nextCityText->text, "City3");
    EXPECT_EQ(job.potentialIncomeText->text, "1,500");
    EXPECT_EQ(job.destinationText->text, "City2 \u2192 City5\nPotential Income: 1,500");
    EXPECT_EQ(job.currentMoneyText->text, "10,000");
    EXPECT_TRUE(trip.controls->activeSelf());
    EXPECT_FALSE(trip.finishPanel->activeSelf());
    EXPECT_FALSE(trip.backPanel->activeSelf());
    ASSERT_NE(job.currentTargetObject(), nullptr);
    EXPECT_TRUE(job.currentTargetObject()->activeInHierarchy());
    EXPECT_EQ(job.currentTargetObject()->transform().position(), TripScene::CityPosition(5));

    // Distances are shown once the trip is under way.
    trip.game.Step();
    // The destination distance is measured from the car to city 5, not from the next city: three
    // legs of 3.0 km give 9.0 km.
    EXPECT_EQ(job.nextCityDistanceText->text, "3.0 km");
    EXPECT_EQ(job.destinationDistanceText->text, "9.0 km");
    // The logged income has no thousands separator, unlike the label, and the path joins the city
    // names with '|'.
    for (const char* line : {"Route Departure City: City2", "Route Destination City: City5", "Route Departure Index: 2",
                             "Route Destination Index: 5", "Route Potential Income: 1500", "Route Active: City2|City3|City4|City5"}) {
        EXPECT_TRUE(trip.game.Log().Contains(LogLevel::Info, line)) << line;
    }
}

// Where the car stands for a frame, and what the trip shows afterwards.
struct Visit {
    // The cities lie 100 units apart along x, so 300 puts the car on city 3.
    float x;
    // Both indices are city numbers, not places along the route. The next index becomes -1 once
    // the last city has been taken in order.
    int current;
    int next;
    const char* nextText;
    // Empty after arrival, and also while the next city has no position to measure to.
    const char* nextDistance;
    bool active;
    // Counts along the route from 0 whichever way it runs: on the trip from 5 down to 2, city 4 is
    // station 1.
    int station;  // what the journey strip was told
};

// The last visit of a case must end the trip, because the test's closing checks expect an arrival.
struct ProgressCase {
    const char* name;
    int start, finish;
    std::optional<int> missingCity;
    std::vector<Visit> visits;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case name in
// a failure instead of the raw bytes of the struct. It has to stay in the same namespace as the
// type.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class TripProgress : public ::testing::TestWithParam<ProgressCase> {};

// The checks after the loop hold even where the route pointer never caught up. In ShortCut the
// current index is still 2 at the end, yet the current city label must name city 5, because
// arrival is judged by the destination and not by the cities passed.
TEST_P(TripProgress, TakesTheCitiesOnTheWayInOrder) {
    const ProgressCase& c = GetParam();
    TripScene trip({.start = c.start, .finish = c.finish, .missingCity = c.missingCity});
    for (const Visit& visit : c.visits) {
        SCOPED_TRACE(visit.x);
        trip.MoveCarTo({visit.x, 0.0f, 0.0f});
        EXPECT_EQ(trip.job->currentRouteIndex(), visit.current);
        EXPECT_EQ(trip.job->nextRouteIndex(), visit.next);
        EXPECT_EQ(trip.job->nextCityText->text, visit.nextText);
        EXPECT_EQ(trip.job->nextCityDistanceText->text, visit.nextDistance);
        EXPECT_EQ(trip.job->isJobActive(), visit.active);
        EXPECT_EQ(trip.journey->currentIndex(), visit.station);
    }
    EXPECT_FALSE(trip.job->isJobActive());
    EXPECT_TRUE(trip.finishPanel->activeSelf());
    EXPECT_FALSE(trip.controls->activeSelf());
    EXPECT_EQ(trip.job->currentCityText->text, "City" + std::to_string(c.finish));
    EXPECT_EQ(trip.job->nextCityText->text, "ARRIVED");
    EXPECT_EQ(trip.job->destinationDistanceText->text, "0 m");
    EXPECT_EQ(trip.job->finishRewardText->text, "1,500");
    EXPECT_EQ(trip.job->currentTargetObject(), nullptr);
}

// The distances follow 30 m per unit: at x 269 city 3 is 31 units away, shown as 930 m, and a full
// leg of 100 units is 3.0 km. Arrival does not need the exact spot: 205 ends a trip to city 2 at
// 200, and 493 ends one to city 5 at 500. The case names become part of the test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Routes, TripProgress,
    ::testing::Values(
        ProgressCase{"Upwards",
                     2,
                     5,
                     {},
                     {{269.0f, 2, 3, "City3", "930 m", true, 0},  // just outside the city radius
                      {300.0f, 3, 4, "City4", "3.0 km", true, 1},
                      {400.0f, 4, 5, "City5", "3.0 km", true, 2},
                      {500.0f, 5, -1, "ARRIVED", "", false, 3}}},
        ProgressCase{"Downwards",
                     5,
                     2,
                     {},
                     {{400.0f, 4, 3, "City3", "3.0 km", true, 1},
                      {300.0f, 3, 2, "City2", "3.0 km", true, 2},
                      {205.0f, 2, -1, "ARRIVED", "", false, 3}}},
        // Straight to the destination: the pointer stays at the first city not passed.
        ProgressCase{"ShortCut", 2, 5, {}, {{493.0f, 2, 3, "ARRIVED", "", false, 0}}},
        // City 4 has no position: it is never reached, its name stays the next city.
        ProgressCase{"CityWithoutPosition",
                     2,
                     5,
                     4,
                     {{300.0f, 3, 4, "City4", "", true, 1}, {400.0f, 3, 4, "City4", "", true, 1}, {500.0f, 3, 4, "ARRIVED", "", false, 1}}}),
    [](const auto& param) { return std::string(param.param.name); });

struct FailedStartCase {
    const char* name;
    // Options left out of a case keep their defaults, so a case names just what it breaks.
    TripOptions options;
    const char* warning;
};

void PrintTo(const FailedStartCase& c, std::ostream* os) { *os << c.name; }

class FailedStart : public ::testing::TestWithParam<FailedStartCase> {};

// A trip that cannot start leaves the car drivable with no job, no marker and no
// route: the ribbon must not lead to the GPS manager's default city.
TEST_P(FailedStart, LeavesNoJobAndDrawsNoRoute) {
    const FailedStartCase& c = GetParam();
    TripScene trip(c.options);
    // Half a second of frames gives a route time to appear by mistake; a check straight after
    // construction could miss one that is built later.
    trip.game.StepSeconds(0.5);
    EXPECT_TRUE(trip.game.Log().Contains(LogLevel::Warning, c.warning));
    EXPECT_FALSE(trip.job->isJobActive());
    EXPECT_EQ(trip.job->currentTargetObject(), nullptr);
    EXPECT_FALSE(trip.route->sceneObject().activeSelf());
    EXPECT_FALSE(trip.route->routeBuilt());
    EXPECT_TRUE(trip.route->waypoints().empty());
    // Standing at the destination must not open the finish panel when no job is active.
    trip.Arrive();
    EXPECT_FALSE(trip.finishPanel->activeSelf());
}

// A missing position stops the trip from starting when it is the destination's. The same gap at
// city 4, on the way, lets the trip start and end normally, as the CityWithoutPosition case of
// TripProgress shows.
INSTANTIATE_TEST_SUITE_P(
    Causes, FailedStart,
    ::testing::Values(FailedStartCase{"NoRouteChosen", {.start = {}, .finish = {}}, "Route belum dipilih dari RouteManager."},
                      FailedStartCase{"NoGps", {.gpsLinked = false}, "GPSManager belum diisi di JobManager."},
                      FailedStartCase{"DestinationWithoutPosition", {.missingCity = 5},
                                      "Destination tidak ditemukan dari GPSManager. Index: 5"}),
    [](const auto& param) { return std::string(param.param.name); });

// The waypoints are read before each Step, so the state straight after construction is checked
// too. Frames without waypoints are skipped because back() on an empty vector is undefined; the
// assertion after the loop makes sure that a route did appear in the end.
TEST(Trip, TheRouteLeadsOnlyEverToTheTripsDestination) {
    TripScene trip;
    const glm::vec3 cityZero = TripScene::CityPosition(0);
    for (int frame = 0; frame < 30; ++frame) {
        const auto& waypoints = trip.route->waypoints();
        if (!waypoints.empty()) {
            EXPECT_GT(glm::distance(waypoints.back(), cityZero), 1.0f) << "frame " << frame;
        }
        trip.game.Step();
    }
    ASSERT_TRUE(trip.route->routeBuilt());
    EXPECT_EQ(trip.route->waypoints().back(), TripScene::CityPosition(5));
    trip.Arrive();
    EXPECT_FALSE(trip.route->sceneObject().activeSelf());
    EXPECT_TRUE(trip.route->waypoints().empty());
}

enum class Tap { Normal, Double };
using Show = ScriptedAds::ShowOutcome;
using Load = ScriptedAds::LoadOutcome;

struct ClaimCase {
    const char* name;
    // Without a wallet there is nowhere to pay the income, and the money label shows 0.
    bool wallet;
    int income;
    // Decides how the scripted ad ends; it has no effect in cases where no ad is shown.
    Show show;
    std::vector<Tap> taps;  // all in one frame
    // The change in the wallet after arrival, not the final balance.
    int paid;
    // True means that no claim went through, so the player can still choose. The test expects the
    // back panel and the "TRIP COMPLETED" text exactly when this is false.
    bool finishStaysOpen;
    int adsShown;
};

void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class Claims : public ::testing::TestWithParam<ClaimCase> {};

// An ad's reward arrives some frames after the tap that asked for it, so a normal claim can
// overtake it. The first claim to complete settles the trip: tapping Double and then Normal pays
// 1500 from the normal claim, and the later ad reward adds nothing.
TEST_P(Claims, PayTheRouteIncomeOnceAtMost) {
    const ClaimCase& c = GetParam();
    TripScene trip({.income = c.income, .wallet = c.wallet, .rewardedAds = true});
    trip.game.Ads().SetShowOutcome(AdFormat::Rewarded, c.show);
    trip.game.Step(3);  // the rewarded ad loads
    trip.Arrive();
    ASSERT_TRUE(trip.finishPanel->activeSelf());
    // Read after arrival, so that the difference below contains the claims alone.
    const int before = trip.Money();
    for (const Tap tap : c.taps) {
        if (tap == Tap::Normal) trip.job->ClaimNormal();
        else trip.job->ClaimDoubleWithAds();
    }
    // Ten frames let the ad play out and its result reach the job. Without them the Double cases
    // would be checked before anything is paid.
    trip.game.Step(10);
    EXPECT_EQ(trip.Money() - before, c.paid);
    EXPECT_EQ(trip.game.Ads().shows(AdFormat::Rewarded), c.adsShown);
    EXPECT_EQ(trip.finishPanel->activeSelf(), c.finishStaysOpen);
    EXPECT_EQ(trip.backPanel->activeSelf(), !c.finishStaysOpen);
    EXPECT_EQ(trip.job->destinationText->text == "TRIP COMPLETED", !c.finishStaysOpen);
    EXPECT_EQ(trip.job->currentMoneyText->text, c.wallet ? NumberFormat::Format(trip.Money(), "N0") : "0");
}

// Twice 1,073,741,824 is 2,147,483,648, one more than an int can hold. With 10,000 already in the
// wallet the payment is cut to 2,147,473,647, which fills the wallet exactly. Without a wallet a
// normal claim still closes the panel, while a double claim leaves it open and uses up no ad.
INSTANTIATE_TEST_SUITE_P(
    Taps, Claims,
    ::testing::Values(ClaimCase{"Normal", true, 1500, Show::Earned, {Tap::Normal}, 1500, false, 0},
                      ClaimCase{"IncomeZero", true, 0, Show::Earned, {Tap::Normal}, 0, false, 0},
                      ClaimCase{"NoWalletNormal", false, 1500, Show::Earned, {Tap::Normal}, 0, false, 0},
                      ClaimCase{"NoWalletDouble", false, 1500, Show::Earned, {Tap::Double}, 0, true, 0},
                      ClaimCase{"AdEarned", true, 1500, Show::Earned, {Tap::Double}, 3000, false, 1},
                      ClaimCase{"AdClosedEarly", true, 1500, Show::ClosedEarly, {Tap::Double}, 0, true, 1},
                      ClaimCase{"DoubleTapOnNormal", true, 1500, Show::Earned, {Tap::Normal, Tap::Normal}, 1500, false, 0},
                      // The ad still plays when the player claims normally behind it: its reward must not pay too.
                      ClaimCase{"NormalWhileTheAdPlays", true, 1500, Show::Earned, {Tap::Double, Tap::Normal}, 1500, false, 1},
                      // Twice the income passes the largest int: the wallet fills up instead of getting nothing.
                      ClaimCase{"DoubleOfTheLargestIncomes", true, 1'500'000'000, Show::Earned, {Tap::Double},
                                std::numeric_limits<int>::max() - 10000, false, 1},
                      ClaimCase{"DoubleJustPastTheLargestInt", true, 1'073'741'824, Show::Earned, {Tap::Double},
                                std::numeric_limits<int>::max() - 10000, false, 1}),
    [](const auto& param) { return std::string(param.param.name); });

struct NoticeCase {
    const char* name;
    bool rewardedAds;
    bool adsRefused;
    bool adSpent;  // the held ad was shown and the next one failed to load
    const char* notice;
};

void PrintTo(const NoticeCase& c, std::ostream* os) { *os << c.name; }

class DoubleClaimNotice : public ::testing::TestWithParam<NoticeCase> {};

// A double claim that cannot show an ad must give its reason and leave the trip unclaimed. The
// notice is checked to be empty first, so the text found later comes from this press.
TEST_P(DoubleClaimNotice, TellsThePlayerWhyNothingWasDoubled) {
    const NoticeCase& c = GetParam();
    TripScene trip({.rewardedAds = c.rewardedAds});
    // The consent answer is scripted before the first frames run, so that it already applies when
    // an ad would be loaded.
    if (c.adsRefused) trip.game.Consent().Script(ConsentStatus::Obtained, false, false);
    trip.game.Step(3);
    if (c.adSpent) {
        // The failure is queued before the held ad is shown, so it hits the load that follows the
        // show. After the five frames no ad is left, and the claim below meets an ad manager with
        // nothing ready.
        trip.game.Ads().QueueLoads(AdFormat::Rewarded, {Load::Failed});
        trip.game.Ads().SetShowOutcome(AdFormat::Rewarded, Show::ClosedEarly);
        trip.ads->ShowAd(nullptr);
        trip.game.Step(5);
    }
    trip.Arrive();
    EXPECT_EQ(trip.job->claimNoticeText->text, "");
    trip.job->ClaimDoubleWithAds();
    trip.game.Step(10);
    EXPECT_EQ(trip.job->claimNoticeText->text, c.notice);
    // Nothing was paid and the normal claim is still there.
    EXPECT_TRUE(trip.finishPanel->activeSelf());
    // The normal claim pays at once: the balance is read without another Step.
    trip.job->ClaimNormal();
    EXPECT_EQ(trip.Money(), 10000 + 1500);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, DoubleClaimNotice,
    ::testing::Values(NoticeCase{"NoAdManager", false, false, false, "Ads are not available, so the reward cannot be doubled."},
                      NoticeCase{"AdsRefused", true, true, false, "Ads are turned off, so the reward cannot be doubled."},
                      NoticeCase{"NoAdReady", true, false, true, "No ad is ready yet. Try again in a moment."}),
    [](const auto& param) { return std::string(param.param.name); });

// Zero must appear as the digit "0", not as an empty label, both for the missing wallet at the
// start and for the income on the finish panel.
TEST(Trip, TheArrivalPanelShowsAZeroIncomeAndNoWalletAsZero) {
    TripScene trip({.income = 0, .wallet = false});
    EXPECT_EQ(trip.job->currentMoneyText->text, "0");
    trip.Arrive();
    EXPECT_EQ(trip.job->finishRewardText->text, "0");
}

// Both presses fall into one frame, with no Step between them that could change the scene. The job
// itself must therefore ignore the second, and the number of load messages in the log shows
// whether it did.
TEST(Trip, ASecondPressOnTheWayBackStartsNoSecondLoad) {
    TripScene trip;
    trip.Arrive();
    trip.job->ClaimNormal();
    trip.job->TombolMenu();
    trip.job->TombolMenu();
    int loads = 0;
    for (const LogEntry& entry : trip.game.Log().Entries()) loads += entry.text == "Loading Scene: Menu" ? 1 : 0;
    EXPECT_EQ(loads, 1);
}

}  // namespace
}  // namespace ic::test
