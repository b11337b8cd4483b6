/*
 * Assembles and saves a complete driving scene for one variant. Build lays down the sun, the event
 * system and the GameManager, then the world, then the screen with its clock and minimap, then
 * navigation, and saves only at the end. The GameManager is the meeting point: the steps hand it
 * spawn points, panels and other managers. Order matters because some components gather what is
 * already there when they wake. The variant's scene name also selects the world plan and the
 * folder for the generated meshes.
 */
#include "tools/scenes/DrivingScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GameManager.h"
#include "jobs/SavedRouteGuard.h"
#include "navigation/GPSManager.h"
#include "navigation/GPSRoad.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "services/ads/AdsManager.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"
#include "tools/author/GeneratedMeshes.h"
#include "tools/content/Looks.h"
#include "tools/scenes/CameraRig.h"
#include "tools/scenes/DayNight.h"
#include "tools/scenes/DrivingControls.h"
#include "tools/scenes/LampButtons.h"
#include "tools/scenes/Minimap.h"
#include "tools/scenes/RouteRibbon.h"
#include "tools/scenes/SceneBasics.h"
#include "tools/scenes/TripScreen.h"
#include "tools/world/WorldBuilder.h"
#include "tools/world/WorldLooks.h"
#include "tools/world/WorldPlan.h"
#include "ui/SoundManager.h"
#include "world/DayNightManager.h"

namespace ic::author {
namespace {

// Returns the canvas root so that later steps can add their own parts. The driving controls, lamps
// and camera buttons go under ControlPanel, while the balance and the pause menu hang from the
// root, so switching ControlPanel off leaves those two alone.
Transform& AddScreen(GameManager& manager) {
    Canvas& canvas = UiBuilder::MakeCanvas("DrivingCanvas");
    Transform& root = canvas.transform();

    RectTransform& controls = UiBuilder::MakeRect(root, "ControlPanel");
    Button& pause = UiBuilder::MakeButton(controls.transform(), "PauseButton", "II",
                                          UiRectSpec::At({1.0f, 1.0f}, {120, 120}, {-30, -30}));
    BindClick(pause, manager, "TombolPause");
    Button& hide = UiBuilder::MakeButton(controls.transform(), "HideButton", "Hide",
                                         UiRectSpec::At({1.0f, 1.0f}, {180, 90}, {-170, -45}),
                                         Color(0.35f, 0.38f, 0.45f, 0.9f));
    BindClick(hide, manager, "ButtonHideControl");
    manager.controlPanel = &controls.sceneObject();
    AddDrivingControls(controls.transform(), manager);
    AddLampButtons(controls.transform(), manager);
    AddCameraRig(controls.transform(), manager);

    UiImage& currency = UiBuilder::MakePanel(root, "PanelCurrency", Color(0, 0, 0, 0.35f),
                                             UiRectSpec::At({0.0f, 1.0f}, {420, 90}, {30, -30}));
    manager.currencyText = &UiBuilder::MakeLabel(currency.transform(), "CurrencyText", "0", 46, {},
                                                 TextAnchor::MiddleCenter, Color(1.0f, 0.82f, 0.25f, 1.0f));
    manager.PanelCurrency = &currency.sceneObject();

    // Created after the control panel and the balance, so it is drawn over them. It is built in
    // full, then switched off until the manager shows it.
    UiImage& pausePanel = UiBuilder::MakePanel(root, "PausePanel", Color(0.02f, 0.03f, 0.06f, 0.85f));
    Transform& menu = pausePanel.transform();
    UiBuilder::MakeLabel(menu, "Title", "<b>PAUSED</b>", 96, UiRectSpec::Centered({0.5f, 0.75f}, {900, 140}));
    BindClick(UiBuilder::MakeButton(menu, "ResumeButton", "Resume", UiRectSpec::Centered({0.5f, 0.55f}, {520, 110})), manager,
              "TombolResume");
    BindClick(UiBuilder::MakeButton(menu, "GarageButton", "Garage", UiRectSpec::Centered({0.5f, 0.42f}, {520, 110})), manager,
              "TombolGarage");
    BindClick(UiBuilder::MakeButton(menu, "MoreButton", "More games", UiRectSpec::Centered({0.5f, 0.29f}, {520, 110}),
                                    Color(0.35f, 0.38f, 0.45f, 1.0f)),
              manager, "TombolMore");
    pausePanel.sceneObject().SetActive(false);
    manager.pausePanel = &pausePanel.sceneObject();
    return root;
}

// A billboard by the highway out of the first city, showing the promotion.
void AddBillboard(const glm::vec3& at) {
    SceneObject* board = SceneObject::Create("Billboard");
    board->transform().SetPosition(at);
    board->transform().SetEulerAngles({0.0f, -20.0f, 0.0f});
    // Taking the cube as one unit in size, the post reaches from the ground to 5 and the panel
    // from 3.75 to 8.25, so the post's top is hidden in the panel and no gap shows.
    AddVisual(board->transform(), "Post", "Meshes/Cube", "Materials/Road", {0.0f, 2.5f, 0.0f}, {0.4f, 5.0f, 0.4f});
    AddVisual(board->transform(), "Panel", "Meshes/Cube", "ads", {0.0f, 6.0f, 0.0f}, {9.0f, 4.5f, 0.25f});
    board->AddComponent<AdsManager>();
}

// The painted centre lines: the GPS road band, narrow, over every road of the graph.
void AddCentreLines() {
    SceneObject* lines = SceneObject::Create("GPSRoad");
    lines->AddComponent<MeshFilter>();
    lines->AddComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
    auto* road = lines->AddComponent<GPSRoad>();
    road->roadWidth = 0.25f;
    // Lifts the band slightly off the road, since two surfaces at the same height flicker against
    // each other.
    road->yOffset = 0.03f;
    road->roadMaterial = Looks::GetMaterial(WorldLooks::kCentreLine);
}

// The world from content/World.json for this scene's variant, the cities' spawn points
// handed to the game manager, the city list beside it.
bool AddWorld(AuthoringContext& context, const Scene& scene, const std::string& variant, GameManager& manager) {
    const auto source = context.assets.content() / "World.json";
    std::ifstream in(source);
    std::stringstream text;
    text << in.rdbuf();
    // This message stands if the file cannot be opened. Otherwise Load is given the same string
    // for its own reason.
    std::string error = "cannot read the file";
    // Reading through rdbuf does not change the state of the file stream, so this tests whether
    // the file opened, and Load is not called on a missing file.
    const std::optional<WorldPlan> plan = in ? WorldPlan::Load(text.str(), variant, &error) : std::nullopt;
    if (!plan) {
        Log::Error(source.string() + ": " + error);
        return false;
    }
    const WorldBuilder::Result world = WorldBuilder(*plan).Build();
    // The whole list of problems is logged before giving up, so one run shows everything the
    // builder reported.
    for (const std::string& problem : world.problems) Log::Error(source.string() + ": " + variant + ": " + problem);
    if (!world.problems.empty()) return false;
    for (Transform* spawn : world.citySpawnPoints) manager.citySpawnPoints.emplace_back(spawn);
    // The first city's spawn point doubles as the default one, so the plan must yield at least
    // one.
    manager.Spawnpoint = &world.citySpawnPoints.front()->sceneObject();
    // Counted before the billboard is added, so the figure leaves it out. A mesh shared by several
    // filters counts once per filter, and a filter without a mesh adds nothing.
    long triangles = 0;
    for (MeshFilter* filter : MeshFiltersOf(scene)) {
        if (filter->sharedMesh()) triangles += filter->sharedMesh()->triangleCount();
    }
    Log::Info(variant + " world: " + std::to_string(plan->cities.size()) + " cities, " +
              std::to_string(static_cast<int>(world.roadLength)) + " m of road, " + std::to_string(world.gpsNodes) +
              " GPS nodes, " + std::to_string(world.lanes) + " lanes, " + std::to_string(triangles) + " triangles");
    // The offset is along the world axes, whatever way the road leaves the city: an exit at (100,
    // 0, 200) puts the board at (118, 0, 240).
    AddBillboard(plan->CityExit(0) + glm::vec3(18.0f, 0.0f, 40.0f));
    // Both variants write to this one resource, so the scene built last decides its content and
    // their city lists need to agree.
    return context.assets.SaveText(WorldPlan::kCityListResource, plan->CityListText());
}

}  // namespace

// Returns false when the world cannot be built, before the meshes or the scene are saved.
bool DrivingScene::Build(AuthoringContext& context, const Variant& variant) {
    Scene& scene = context.engine.Scenes().NewScene(variant.sceneName, Scene::Kind::Staged);
    SceneObject* sun = AddSun({50.0f, -30.0f, 0.0f}, true);
    // The arrow keys steer here: they must not walk a focus over the driving screen.
    AddEventSystem()->GetComponent<EventSystem>()->sendNavigationEvents = false;
    SceneObject* holder = AddGroup("GameManager");
    auto* sources = holder->AddComponent<AudioSource>();
    // Keeps the source silent when the scene starts; it is there for sounds played on request.
    sources->playOnAwake = false;
    auto* sounds = holder->AddComponent<SoundManager>();
    sounds->clickClip = AudioClipAsset("Sounds/Click");
    // Before the manager: it spawns at the saved departure when it wakes.
    auto* guard = holder->AddComponent<SavedRouteGuard>();
    // Calling replace_extension without an argument drops the extension: a name like "Cities.txt"
    // becomes "Cities". The list is saved under its full name, while the guard is given the name
    // without the extension.
    guard->fallbackRoute.cityTextFile = std::filesystem::path(WorldPlan::kCityListResource).replace_extension().string();
    auto* manager = holder->AddComponent<GameManager>();
    manager->vehiclesFromList = true;
    // The world before the screen: the camera rig gathers the cinematic posts as it wakes.
    if (!AddWorld(context, scene, variant.sceneName, *manager)) return false;
    Transform& screen = AddScreen(*manager);
    manager->dayNightManager = &AddDayNight(screen, *sun);
    AddMinimap(screen, *manager);
    // After the world: the manager gathers the nodes that are live when it wakes.
    auto* gps = SceneObject::Create("GPSManager")->AddComponent<GPSManager>();
    manager->gpsManager = gps;
    // The trip screen takes references to the GPS manager and the route ribbon, so both are
    // created before it.
    AddTripScreen(screen, *manager, *gps, AddRouteRibbon());
    AddCentreLines();
    // The meshes go first, and a failure there skips saving the scene. The folder carries the
    // scene name, so "World/Play" and "World/Extreme" do not overwrite each other.
    return SaveGeneratedMeshes(context.assets, scene, "World/" + variant.sceneName) && context.assets.SaveScene(scene);
}

}  // namespace ic::author
