/*
 * Builds mode buttons in a headless game and checks what a press leaves behind: the saved
 * preferences, the analytics event and the scene load, which is read from the log. The game is
 * made before the button, and frames are stepped before anything is pressed or checked. Locking is
 * driven through a saved unlock value and through a scripted rewarded ad, and the route tests look
 * at the Route_ keys that a press fills in or leaves alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "jobs/PlayButtonManager.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/services/ScriptedAds.h"
#include "platform/services/ScriptedAnalytics.h"
#include "services/ads/RewardedAdManager.h"
#include "support/HeadlessGame.h"
#include "support/TempDir.h"

namespace ic::test {
namespace {

using Mode = PlayButtonManager::ModeType;

// A mode button with its two buttons, set up as a scene sets it before creation.
struct ModeButton {
    PlayButtonManager* manager = nullptr;
    SceneObject* play = nullptr;
    SceneObject* watchAd = nullptr;
};

ModeButton MakeModeButton(Mode mode, bool isFree) {
    ModeButton b;
    SceneObject* holder = SceneObject::Create("Mode");
    // The holder sleeps while the fields are filled, so the component first wakes at
    // SetActive(true) below with its mode, lock and buttons set. On an active object it could wake
    // with the defaults.
    holder->SetActive(false);
    b.play = SceneObject::Create("PlayButton", &holder->transform());
    b.watchAd = SceneObject::Create("WatchAdButton", &holder->transform());
    b.manager = holder->AddComponent<PlayButtonManager>();
    b.manager->mode = mode;
    b.manager->isFree = isFree;
    b.manager->tombolPlay = b.play;
    b.manager->tombolWatchAd = b.watchAd;
    holder->SetActive(true);
    return b;
}

int Loads(HeadlessGame& game, const std::string& scene) {
    int loads = 0;
    // The sum and the comparison bind before the conditional, so this adds 1 for an entry whose
    // whole text matches. A scene whose name merely begins with the wanted one is not counted.
    for (const LogEntry& entry : game.Log().Entries()) loads += entry.text == "Loading Scene: " + scene ? 1 : 0;
    return loads;
}

// The name serves twice: as the key the manager reports and as the suffix of the test's name. The
// manager reports it bare, while the saved preference has "Unlock_" in front of it.
struct ModeCase {
    Mode mode;
    const char* name;
    const char* scene;
    const char* gameType;
    int timeCycle;
    float startTime;
    const char* event;
};

class PlayMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PlayMode, WritesItsKeysRecordsItsEventAndLoadsItsScene) {
    const ModeCase& c = GetParam();
    HeadlessGame game;
    // Free, so the press is not held back by the lack of a saved unlock.
    ModeButton button = MakeModeButton(c.mode, true);
    game.Step();
    EXPECT_EQ(button.manager->unlockKey(), c.name);
    button.manager->TombolPlay();
    EXPECT_EQ(Prefs::GetString("GameType"), c.gameType);
    // The fallback of -1 matters for Normal, which expects 0: a fallback of 0 would hide a key
    // that was never written.
    EXPECT_EQ(Prefs::GetInt("TimeCycleSetting", -1), c.timeCycle);
    EXPECT_EQ(Prefs::GetFloat("StartTimeSetting", -1.0f), c.startTime);
    // Compares the whole list, so an extra event fails the test just as a missing one does.
    EXPECT_EQ(game.Analytics().events(), (std::vector<ScriptedAnalytics::Event>{{c.event, {}}}));
    EXPECT_EQ(Loads(game, c.scene), 1);
    // A second press while the drive loads starts nothing more.
    button.manager->TombolPlay();
    EXPECT_EQ(Loads(game, c.scene), 1);
    EXPECT_EQ(game.Analytics().Count(c.event), 1);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ModeCase. Without it a failing case is printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// Normal is the row with time cycle 0, and Extreme the one with its own scene and game type. The
// lambda's names must be unique and made of letters, digits or underscores, or GoogleTest rejects
// them.
INSTANTIATE_TEST_SUITE_P(Modes, PlayMode,
                         ::testing::Values(ModeCase{Mode::Normal, "Normal", "Play", "Offline", 0, 9.5f, "play_normal"},
                                           ModeCase{Mode::Day, "Day", "Play", "Offline", 1, 12.0f, "play_day"},
                                           ModeCase{Mode::Night, "Night", "Play", "Offline", 1, 21.0f, "play_night"},
                                           ModeCase{Mode::Sunset, "Sunset", "Play", "Offline", 1, 17.5f, "play_sunset"},
                                           ModeCase{Mode::Sunrise, "Sunrise", "Play", "Offline", 1, 6.5f, "play_sunrise"},
                                           ModeCase{Mode::Extreme, "Extreme", "Extreme", "Extreme", 1, 9.5f, "play_extreme"}),
                         [](const auto& param) { return std::string(param.param.name); });

struct LockCase {
    const char* name;
    bool isFree;
    std::optional<int> saved;  // under "Unlock_Night"
    bool unlocked;
};

TEST(PlayModeLock, OnlyTheValueThreeOrAFreeModeUnlocks) {
    // The values 1 and 4 lie on either side of 3 and both stay locked, so neither "some value is
    // saved" nor "at least 3" would pass as the rule. The last row shows that a free mode wins
    // over a saved value that does not unlock.
    const LockCase cases[] = {
        {"FreeWithoutKey", true, {}, true}, {"LockedWithoutKey", false, {}, false}, {"SavedOne", false, 1, false},
        {"SavedFour", false, 4, false},     {"SavedThree", false, 3, true},       {"FreeAndSavedOne", true, 1, true},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PrefsEntry> prefs;
        if (c.saved) prefs.push_back({"Unlock_Night", *c.saved});
        // The saved value goes in with the game's options, so it is in place before the button
        // wakes.
        HeadlessGame game({.prefs = prefs});
        ModeButton button = MakeModeButton(Mode::Night, c.isFree);
        game.Step();
        EXPECT_EQ(button.play->activeSelf(), c.unlocked);
        EXPECT_EQ(button.watchAd->activeSelf(), !c.unlocked);
    }
}

TEST(PlayModeLock, AnEarnedAdUnlocksTheModeForGoodAndStartsIt) {
    HeadlessGame game;
    SceneObject::Create("RewardedAds")->AddComponent<RewardedAdManager>();
    ModeButton button = MakeModeButton(Mode::Sunset, false);
    game.Step(3);
    ASSERT_TRUE(button.watchAd->activeSelf());
    button.manager->TombolWatchAd();
    // The reward need not arrive within the call, so frames are stepped until the key appears or
    // the limit runs out. It is an ASSERT because the checks below mean nothing without the
    // reward.
    ASSERT_TRUE(game.StepUntil([&] { return Prefs::HasKey("Unlock_Sunset"); }, 1.0));
    EXPECT_EQ(Prefs::GetInt("Unlock_Sunset"), 3);
    EXPECT_EQ(Prefs::GetFloat("StartTimeSetting"), 17.5f);
    EXPECT_EQ(Prefs::GetInt("TimeCycleSetting"), 1);
    // Nobody presses play here: the earned reward both saves the unlock and starts the drive.
    EXPECT_EQ(Loads(game, "Play"), 1);
    EXPECT_EQ(game.Analytics().Count("play_sunset"), 1);
}

TEST(PlayModeLock, AnAdClosedEarlyKeepsTheModeLockedAndLoadsNothing) {
    HeadlessGame game;
    game.Ads().SetShowOutcome(AdFormat::Rewarded, ScriptedAds::ShowOutcome::ClosedEarly);
    SceneObject::Create("RewardedAds")->AddComponent<RewardedAdManager>();
    ModeButton button = MakeModeButton(Mode::Sunset, false);
    game.Step(3);
    button.manager->TombolWatchAd();
    // Nothing is expected to change, so there is no condition to wait for and a fixed time passes
    // instead.
    game.StepSeconds(1.0);
    // Proves that the ad was shown, so the empty results below come from its early close and not
    // from an ad that never opened.
    EXPECT_EQ(game.Ads().shows(AdFormat::Rewarded), 1);
    EXPECT_FALSE(Prefs::HasKey("Unlock_Sunset"));
    EXPECT_EQ(Loads(game, "Play"), 0);
    EXPECT_TRUE(game.Analytics().events().empty());
}

// With no route saved by the route screen, a mode drives from the first city to the second.
TEST(PlayModeRoute, WithNoSavedRouteTheFirstTwoCitiesAreDriven) {
    TempDir assets;
    std::filesystem::create_directories(assets.Path() / "resources");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game starts. The blank line takes no index and the padding is trimmed, which
    // makes Bandung city 1.
    std::ofstream(assets.Path() / "resources" / "Cities.txt") << "Jakarta\r\n\n  Bandung \nSemarang\n";
    HeadlessGame game({.assetsDir = assets.Path()});
    ModeButton button = MakeModeButton(Mode::Normal, true);
    button.manager->fallbackRoute.cityTextFile = "Cities";
    game.Step();
    button.manager->TombolPlay();
    EXPECT_EQ(Prefs::GetInt("Route_StartIndex", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Route_FinishIndex", -1), 1);
    EXPECT_EQ(Prefs::GetString("Route_StartCity"), "Jakarta");
    EXPECT_EQ(Prefs::GetString("Route_FinishCity"), "Bandung");
    EXPECT_EQ(Prefs::GetString("Route_Path"), "Jakarta|Bandung");
    EXPECT_EQ(Prefs::GetInt("Route_PotentialIncome"), 500);
}

TEST(PlayModeRoute, ASavedRouteIsLeftAsItIs) {
    HeadlessGame game({.prefs = {{"Route_StartIndex", 4}, {"Route_FinishIndex", 1}, {"Route_PotentialIncome", 1500}}});
    ModeButton button = MakeModeButton(Mode::Night, true);
    game.Step();
    button.manager->TombolPlay();
    EXPECT_EQ(Prefs::GetInt("Route_StartIndex"), 4);
    EXPECT_EQ(Prefs::GetInt("Route_FinishIndex"), 1);
    EXPECT_EQ(Prefs::GetInt("Route_PotentialIncome"), 1500);
    // The path was left out of the saved route on purpose to show a rewrite: had the press filled
    // in a route of its own, this key would now exist.
    EXPECT_FALSE(Prefs::HasKey("Route_Path"));
}

}  // namespace
}  // namespace ic::test
