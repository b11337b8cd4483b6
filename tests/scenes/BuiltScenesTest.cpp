/*
 * Loads scenes headlessly and checks that they hold a camera and a light and run without logged
 * errors or warnings, then checks the menu's tagged object and the test harness itself. The
 * suite's parameter is the scene's exact name: the test lower-cases a copy for loading and expects
 * the original spelling back from the active scene.
 */
#include <gtest/gtest.h>

#include "platform/core/Prefs.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

class BuiltScenes : public ::testing::TestWithParam<std::string> {};

TEST_P(BuiltScenes, LoadByAnyLetterCaseAndRunWithoutErrors) {
    // As the route screen leaves the saved state before a drive.
    HeadlessGame game({.prefs = FirstLegRoute()});
    std::string lower = GetParam();
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    ASSERT_TRUE(game.LoadScene(lower));
    EXPECT_EQ(game.ActiveScene().name(), GetParam());
    EXPECT_NE(game.Find("Main Camera"), nullptr);
    EXPECT_NE(game.Find("Directional Light"), nullptr);
    game.StepSeconds(2.0);
    EXPECT_EQ(game.Log().Count(LogLevel::Error), 0);
    EXPECT_EQ(game.Log().Count(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, BuiltScenes, ::testing::Values("Menu", "Play", "Extreme", "Showcase"));

TEST(BuiltMenu, HoldsTheManagerObjectTaggedGameController) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Menu"));
    SceneObject* controller = FindWithTag("GameController");
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->activeInHierarchy());
}

TEST(HeadlessGameHarness, StartsFromTheGivenPrefsAndStepsTime) {
    HeadlessGame game({.prefs = {{"VehicleID", 2}, {"Username", std::string("Ayu")}}});
    ASSERT_TRUE(game.LoadScene("Play"));
    EXPECT_EQ(Prefs::GetInt("VehicleID", 0), 2);
    EXPECT_EQ(Prefs::GetString("Username", ""), "Ayu");
    const double start = Time::time();
    game.StepSeconds(1.0);
    // Time advances in whole frames, so a second may be off by up to one of them.
    EXPECT_NEAR(Time::time() - start, 1.0, 1.0 / 60.0);
    int frames = 0;
    // The condition counts its own calls and holds on the fifth, which shows that it is polled
    // repeatedly; the next line covers the time-out.
    EXPECT_TRUE(game.StepUntil([&] { return ++frames == 5; }, 1.0));
    EXPECT_FALSE(game.StepUntil([] { return false; }, 0.5));
    EXPECT_TRUE(std::filesystem::is_directory(game.dataDir()));
}

}  // namespace
}  // namespace ic::test
