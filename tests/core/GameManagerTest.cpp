/*
 * Runs GameManager in a headless game and checks how it spawns the player's car, pauses and
 * resumes, hides the controls and hands its cities to the GPS. Build assembles a small scene
 * around a switched-off manager and then switches it on, which is when the car is spawned from the
 * saved vehicle and route indexes. Those prefs therefore have to be in the HeadlessGame before
 * Build is called. Time scale and audio volume are global, so the pause tests read them from Time
 * and AudioListener and not from the manager.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/LoadingManager.h"
#include "navigation/GPSManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/services/HouseAds.h"
#include "platform/ui/CanvasGroup.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// A driving scene in miniature: six cities along +X, some with "Right" and
// "Left" children, five vehicle templates and the two panels.
struct DrivingScene {
    GameManager* manager = nullptr;
    std::vector<Transform*> cities;
    SceneObject* controls = nullptr;
    SceneObject* pause = nullptr;
    SceneObject* currency = nullptr;
};

// Ways to leave the scene incomplete: fewer templates, no fallback spawn point, or a null in
// template slot 0.
struct SceneOptions {
    int templates = 5;
    bool fallback = true;
    bool emptySlot = false;
};

// The manager's object stays inactive while its fields are filled, because waking reads them.
// Tests look at player() straight after this returns, with no frame stepped in between.
DrivingScene Build(HeadlessGame& game, SceneOptions options = {}) {
    DrivingScene s;
    SceneObject* holder = SceneObject::Create("GameManager");
    holder->SetActive(false);
    s.manager = holder->AddComponent<GameManager>();
    for (int i = 0; i < options.templates; ++i) {
        SceneObject* car = SceneObject::Create("Car" + std::to_string(i));
        // The templates carry the tag too, but a tag search must not find them:
        // AnExistingPlayerIsLeftAlone adopts five of these and still counts a single "Player".
        car->SetTag("Player");
        s.manager->Vehicle.emplace_back(game.engine().TemplateStore().Adopt("Test/Car" + std::to_string(i), *car));
    }
    if (options.emptySlot) s.manager->Vehicle[0] = nullptr;
    for (int i = 0; i < 6; ++i) {
        SceneObject* city = SceneObject::Create("City" + std::to_string(i));
        city->transform().SetPosition({100.0f * static_cast<float>(i), 0, 0});
        // Cities 1 and 4 have no side children.
        if (i != 1 && i != 4) {
            SceneObject* right = SceneObject::Create("Right", &city->transform());
            // "Right" stands at z +5 and its yaw of 90 degrees faces +X, towards higher city
            // indexes. "Left" mirrors it at z -5, facing -X. The side that was chosen can be read
            // from the car's z alone.
            right->transform().SetLocalPosition({0, 0, 5});
            right->transform().SetLocalEulerAngles({0, 90, 0});
            SceneObject* left = SceneObject::Create("Left", &city->transform());
            left->transform().SetLocalPosition({0, 0, -5});
            left->transform().SetLocalEulerAngles({0, 270, 0});
        }
        s.cities.push_back(&city->transform());
        s.manager->citySpawnPoints.emplace_back(&city->transform());
    }
    // The cities lie on z = 0 and their sides at 5 and -5, so a car at z = -500 can only have come
    // from the fallback.
    if (options.fallback) {
        SceneObject* fallback = SceneObject::Create("Spawnpoint");
        fallback->transform().SetPosition({0, 0, -500});
        s.manager->Spawnpoint = fallback;
    }
    s.controls = SceneObject::Create("ControlPanel");
    // Starts off, so finding it on after a spawn shows that the manager switched it on.
    s.controls->SetActive(false);
    s.pause = SceneObject::Create("PausePanel");
    s.pause->SetActive(false);
    s.currency = SceneObject::Create("PanelCurrency");
    s.manager->controlPanel = s.controls;
    s.manager->pausePanel = s.pause;
    s.manager->PanelCurrency = s.currency;
    // Wakes the manager; a field set after this line would come too late for the spawn.
    holder->SetActive(true);
    return s;
}

// One row of the spawn table. start and finish are indexes into the cities, and expectedPosition
// goes unread when expectedCar is null.
struct SpawnCase {
    const char* name;
    int vehicleId, start, finish;
    const char* expectedCar;    // nullptr: nothing spawned
    glm::vec3 expectedPosition;
    SceneOptions options;
};

class Spawn : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(Spawn, PlacesTheChosenVehicleAtTheDepartureFacingTheDestination) {
    const SpawnCase& c = GetParam();
    HeadlessGame game({.prefs = {{"VehicleID", c.vehicleId}, {"Route_StartIndex", c.start}, {"Route_FinishIndex", c.finish}}});
    DrivingScene s = Build(game, c.options);
    SceneObject* player = s.manager->player();
    if (!c.expectedCar) {
        EXPECT_EQ(player, nullptr);
        // A spawn that cannot happen must say so exactly once; the count covers the whole log,
        // scene building included.
        EXPECT_EQ(game.Log().Count(LogLevel::Warning), 1);
        return;
    }
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name(), c.expectedCar);
    EXPECT_NEAR(glm::distance(player->transform().position(), c.expectedPosition), 0.0f, 1e-3f);
    EXPECT_TRUE(s.controls->activeSelf());
    EXPECT_TRUE(game.Log().ContainsText("[GameManager] Spawn kota index: " + std::to_string(c.start) + " arah ke " +
                                        std::to_string(c.finish)));
}

// City i stands at x = 100 * i. Going from 2 to 5 uses the "Right" child of city 2, at {200, 0,
// 5}; from 5 to 2 the "Left" child of city 5, at {500, 0, -5}. City 1 has no sides and serves as
// the place itself, as does city 3 when start and finish are equal. Vehicle ids outside 0 to 4
// fall back to Car0, and a start outside 0 to 5 falls back to Spawnpoint.
INSTANTIATE_TEST_SUITE_P(
    Table, Spawn,
    ::testing::Values(
        SpawnCase{"IdBeyondTheTemplates", 7, 0, 0, "Car0", {0, 0, 0}, {}},
        SpawnCase{"NegativeId", -1, 0, 0, "Car0", {0, 0, 0}, {}},
        SpawnCase{"ChosenId", 3, 0, 0, "Car3", {0, 0, 0}, {}},
        SpawnCase{"TowardsHigherCities", 0, 2, 5, "Car0", {200, 0, 5}, {}},
        SpawnCase{"TowardsLowerCities", 0, 5, 2, "Car0", {500, 0, -5}, {}},
        SpawnCase{"CityWithoutSides", 0, 1, 3, "Car0", {100, 0, 0}, {}},
        SpawnCase{"SameCity", 0, 3, 3, "Car0", {300, 0, 0}, {}},
        SpawnCase{"StartBeyondTheCities", 0, 6, 2, "Car0", {0, 0, -500}, {}},
        SpawnCase{"NegativeStart", 0, -1, 2, "Car0", {0, 0, -500}, {}},
        SpawnCase{"NoPlaceAtAll", 0, 6, 2, nullptr, {}, {.fallback = false}},
        SpawnCase{"NoTemplates", 0, 0, 1, nullptr, {}, {.templates = 0}},
        SpawnCase{"EmptyTemplateSlot", 0, 0, 1, nullptr, {}, {.emptySlot = true}}),
    [](const auto& param) { return std::string(param.param.name); });

// The route from 2 to 5 picks the "Right" child, whose yaw of 90 degrees makes forward +X. The car
// has to take over the rotation as well as the position.
TEST(GameManager, FacesTheSpawnPointsDirection) {
    HeadlessGame game({.prefs = {{"Route_StartIndex", 2}, {"Route_FinishIndex", 5}}});
    DrivingScene s = Build(game);
    const glm::vec3 forward = s.manager->player()->transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
}

TEST(GameManager, AnExistingPlayerIsLeftAlone) {
    HeadlessGame game;
    // Has to exist before Build, since the manager looks for a player as it wakes. It neither
    // spawns a second car nor adopts this one, so player() stays null.
    SceneObject* existing = SceneObject::Create("Locomotive");
    existing->SetTag("Player");
    DrivingScene s = Build(game);
    EXPECT_EQ(s.manager->player(), nullptr);
    EXPECT_EQ(FindObjectsWithTag("Player").size(), 1u);
}

TEST(GameManager, EscapeOnlyPausesAndResumeRestoresTimeAndSound) {
    HeadlessGame game;
    DrivingScene s = Build(game);
    game.Step();
    // The second round presses Escape while already paused. If the key toggled, that press would
    // resume the game and the checks would fail. Releasing the key for a frame makes the next
    // round a new press.
    for (int press = 0; press < 2; ++press) {
        InputFeed::SetKey(KeyCode::Escape, true);
        game.Step();
        InputFeed::SetKey(KeyCode::Escape, false);
        game.Step();
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_EQ(AudioListener::volume(), 0.0f);
        EXPECT_TRUE(s.pause->activeSelf());
        EXPECT_FALSE(s.controls->activeSelf());
    }
    s.manager->TombolResume();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_FALSE(s.pause->activeSelf());
    EXPECT_TRUE(s.controls->activeSelf());

    s.manager->TombolPause();
    // Called while paused, it has to undo the pause too: time scale and volume are global and
    // would otherwise stay at 0 for whatever runs next.
    s.manager->TombolGarage();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST(GameManager, EscapeOverAnAdClosesTheAdAndDoesNotPause) {
    HeadlessGame game;
    DrivingScene s = Build(game);
    auto owned = std::make_unique<HouseAds>(nullptr);
    // Taken before the move below. The move passes on ownership but leaves the object where it is,
    // so the reference stays valid while the engine keeps the system.
    HouseAds& ads = *owned;
    game.engine().AddSystem(std::move(owned));
    std::shared_ptr<LoadedAd> ad;
    // The ad arrives through the callback, which writes to the local captured by reference. Two
    // frames are stepped before it is used.
    ads.Load(AdFormat::Interstitial, "unit", [&](std::shared_ptr<LoadedAd> loaded, std::optional<std::string>) { ad = loaded; });
    game.Step(2);
    ASSERT_NE(ad, nullptr);
    ad->Show();
    game.Step();
    ASSERT_TRUE(ads.showing());

    // One press may do one thing only. Closing the ad uses it up, so the manager must not pause on
    // the same press.
    game.Press(KeyCode::Escape);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(s.pause->activeSelf());
    // With the ad gone, the next press pauses.
    game.Press(KeyCode::Escape);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(s.pause->activeSelf());
}

TEST(GameManager, HiddenControlsStayTouchableThroughAPause) {
    HeadlessGame game;
    DrivingScene s = Build(game);
    s.manager->ButtonHideControl();
    s.manager->TombolPause();
    s.manager->TombolResume();
    // Build gives these panels no CanvasGroup, so the manager has to add one. Hiding sets just
    // alpha to 0; the panels go on taking touches, and the second ButtonHideControl call brings
    // alpha back to 1.
    for (SceneObject* panel : {s.controls, s.currency}) {
        const auto* group = panel->GetComponent<CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->alpha, 0.0f);
        EXPECT_TRUE(group->interactable);
        EXPECT_TRUE(group->blocksRaycasts);
    }
    EXPECT_TRUE(s.controls->activeSelf());
    s.manager->ButtonHideControl();
    EXPECT_EQ(s.controls->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_FALSE(s.manager->controlsHidden());
}

// The set GPS gets the cities as the manager wakes, so its first-frame readers
// find them; without one the scene's GPS is found on the first frame.
TEST(GameManager, HandsItsCitiesToTheGPS) {
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "set in the scene" : "found by type");
        HeadlessGame game;
        auto* gps = SceneObject::Create("GPSManager")->AddComponent<GPSManager>();
        SceneObject* holder = SceneObject::Create("GameManager");
        holder->SetActive(false);
        auto* manager = holder->AddComponent<GameManager>();
        SceneObject* city = SceneObject::Create("City0");
        // The null entry has to be handed over too. Dropping it would shift later indexes, and
        // GetDestination would then answer with the wrong city.
        manager->citySpawnPoints = {&city->transform(), nullptr};
        if (linked) manager->gpsManager = gps;
        holder->SetActive(true);
        EXPECT_EQ(gps->citySpawnPoints.size(), linked ? 2u : 0u);
        game.Step();
        ASSERT_EQ(gps->citySpawnPoints.size(), 2u);
        EXPECT_EQ(gps->GetDestination(0), &city->transform());
        EXPECT_EQ(gps->GetDestination(1), nullptr);
    }
}

}  // namespace
}  // namespace ic::test
