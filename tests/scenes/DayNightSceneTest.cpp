/*
 * Checks the hour at which the driving scene's clock starts, whether it runs, and what night does
 * to the street. Started writes a play mode's hour and cycle into the prefs, builds the game from
 * them, loads the scene and looks up the manager. The tests then compare that manager with the
 * mode's setup, with the default when no mode was saved, or with the lamps and materials of a
 * night drive.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "jobs/PlayButtonManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/render/FakeLight.h"
#include "platform/render/FakeLightHub.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"
#include "world/DayNightManager.h"

namespace ic::test {
namespace {

using Mode = PlayButtonManager::ModeType;
using LightMode = DayNightManager::LightMode;

// The driving scene as each play mode starts it: the mode's saved hour and
// cycle, then one frame.
struct Started {
    // The prefs have to be complete when the game is constructed, so a lambda assembles them in
    // the initialiser list. A constructor cannot use the ASSERT macros, so a failed load is only
    // recorded; callers check loaded and manager before they go on.
    explicit Started(const PlayButtonManager::ModeSetup& setup)
        : game([&] {
              HeadlessGameOptions options{.prefs = FirstLegRoute()};
              options.prefs.emplace_back("StartTimeSetting", setup.startTime);
              // The saved value is the inverse of isSimulated: 0 makes the clock run (Animasi), 1
              // makes it stand (None).
              options.prefs.emplace_back("TimeCycleSetting", setup.isSimulated ? 0 : 1);
              return options;
          }()) {
        loaded = game.LoadScene(setup.sceneName);
        manager = FindObjectOfType<DayNightManager>();
    }

    HeadlessGame game;
    bool loaded = false;
    // Found in the game above and not owned; it is null when the scene holds no such object.
    DayNightManager* manager = nullptr;
};

TEST(DayNightScene, EachPlayModeStartsAtItsOwnHour) {
    for (Mode mode : {Mode::Normal, Mode::Day, Mode::Night, Mode::Sunset, Mode::Sunrise, Mode::Extreme}) {
        const PlayButtonManager::ModeSetup& setup = PlayButtonManager::SetupOf(mode);
        SCOPED_TRACE(PlayButtonManager::NameOf(mode));
        Started drive(setup);
        ASSERT_TRUE(drive.loaded);
        ASSERT_NE(drive.manager, nullptr);
        // The slider counts hours, so 0.01 allows a difference of 36 seconds on the game's clock.
        EXPECT_NEAR(drive.manager->timeSlider, setup.startTime, 0.01f);
        EXPECT_EQ(drive.manager->tipePergerakan, setup.isSimulated ? LightMode::Animasi : LightMode::None);
        // 120 frames are about two seconds, enough for a running clock to show a difference. A
        // standing one must not drift.
        drive.game.Step(120);
        if (setup.isSimulated) {
            EXPECT_GT(drive.manager->timeSlider, setup.startTime) << "the clock runs";
        } else {
            EXPECT_FLOAT_EQ(drive.manager->timeSlider, setup.startTime) << "the clock stands";
        }
    }
}

TEST(DayNightScene, WithNoSavedModeTheSceneRunsItsClockFromHalfPastNine) {
    HeadlessGame game({.prefs = FirstLegRoute()});
    ASSERT_TRUE(game.LoadScene("Play"));
    auto* manager = FindObjectOfType<DayNightManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_NEAR(manager->timeSlider, 9.5f, 0.01f);
    EXPECT_EQ(manager->tipePergerakan, LightMode::Animasi);
}

TEST(DayNightScene, TheSpawnedVehicleIsHandedToTheCycleAndANightDriveLightsTheStreet) {
    Started drive(PlayButtonManager::SetupOf(Mode::Night));
    ASSERT_TRUE(drive.loaded);
    drive.game.Step(30);
    auto* gameManager = FindObjectOfType<GameManager>();
    ASSERT_NE(gameManager, nullptr);
    ASSERT_NE(gameManager->player(), nullptr);
    // Compares addresses: both must refer to the player's own Transform, not to one at the same
    // place.
    EXPECT_EQ(drive.manager->Player.get(), &gameManager->player()->transform());
    EXPECT_EQ(FakeLightHub::player.get(), &gameManager->player()->transform());
    EXPECT_TRUE(FakeLightHub::isNight);
    ASSERT_NE(drive.manager->timeText, nullptr);
    EXPECT_EQ(drive.manager->timeText->text, "21:00");

    // Every street lamp is managed; at most five shine for real, the rest show their pools.
    EXPECT_EQ(drive.manager->lights().size(), FindObjectsOfType<FakeLight>().size());
    // A large number of lamps gives the limit on real lights something to do; with five lamps or
    // fewer it could not be exceeded.
    EXPECT_GE(drive.manager->lights().size(), 100u);
    int real = 0;
    int pools = 0;
    for (const Ref<FakeLight>& lamp : drive.manager->lights()) {
        if (lamp->realLight && lamp->realLight->enabled()) ++real;
        if (!lamp->projectors.empty() && lamp->projectors[0]->enabled()) ++pools;
    }
    EXPECT_LE(real, drive.manager->maxRealLights);
    // With 100 lamps and a limit of five, for example, at least 95 pools must show.
    EXPECT_GE(pools, static_cast<int>(drive.manager->lights().size()) - drive.manager->maxRealLights);
    ASSERT_FALSE(drive.manager->nightMaterials.empty());
    EXPECT_TRUE(drive.manager->nightMaterials[0]->IsKeywordEnabled("_EMISSION"));
}

}  // namespace
}  // namespace ic::test
