#include "scenes/DrivingScene.h"

#include "author/AssetTree.h"
#include "author/AuthoringStep.h"
#include "content/Looks.h"
#include "content/VehicleTemplates.h"
#include "core/GameManager.h"
#include "navigation/GPSManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "scenes/SceneBasics.h"
#include "services/ads/AdsManager.h"
#include "ui/SoundManager.h"

namespace ic::author {
namespace {

constexpr int kCities = 3;
constexpr float kCitySpacing = 400.0f;

// City spawn points along +Z: "Right" faces the next city, "Left" the previous one.
void AddCities(GameManager& manager) {
    SceneObject* cities = SceneObject::Create("CitySpawnPoints");
    for (int i = 0; i < kCities; ++i) {
        SceneObject* city = SceneObject::Create("City" + std::to_string(i), &cities->transform());
        city->transform().SetPosition({0.0f, 0.0f, kCitySpacing * static_cast<float>(i)});
        SceneObject* right = SceneObject::Create("Right", &city->transform());
        right->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
        SceneObject* left = SceneObject::Create("Left", &city->transform());
        left->transform().SetLocalPosition({-2.0f, 0.0f, 0.0f});
        left->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        manager.citySpawnPoints.emplace_back(&city->transform());
    }
    SceneObject* fallback = SceneObject::Create("Spawnpoint");
    fallback->transform().SetPosition({0.0f, 0.0f, -20.0f});
    manager.Spawnpoint = fallback;
}

void AddScreen(GameManager& manager) {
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

    UiImage& currency = UiBuilder::MakePanel(root, "PanelCurrency", Color(0, 0, 0, 0.35f),
                                             UiRectSpec::At({0.0f, 1.0f}, {420, 90}, {30, -30}));
    manager.currencyText = &UiBuilder::MakeLabel(currency.transform(), "CurrencyText", "0", 46, {},
                                                 TextAnchor::MiddleCenter, Color(1.0f, 0.82f, 0.25f, 1.0f));
    manager.PanelCurrency = &currency.sceneObject();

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
}

// A road through the cities and a few blocks at each, so a drive has something to pass.
void AddLandmarks(Transform& world) {
    const float length = kCitySpacing * (kCities - 1) + 200.0f;
    AddVisual(world, "Road", "Meshes/Cube", "Materials/Road", {0.0f, 0.01f, length / 2 - 100.0f}, {10.0f, 0.02f, length});
    for (int city = 0; city < kCities; ++city) {
        for (int i = 0; i < 8; ++i) {
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const float height = 8.0f + static_cast<float>((city * 7 + i * 5) % 6) * 4.0f;
            const glm::vec3 size{14.0f, height, 14.0f};
            const glm::vec3 at{side * 22.0f, height / 2, kCitySpacing * static_cast<float>(city) + (i / 2 - 1.5f) * 24.0f};
            SceneObject* block = AddVisual(world, "Block" + std::to_string(city) + "_" + std::to_string(i), "Meshes/Cube",
                                           "Materials/Building", at, size);
            block->AddComponent<BoxCollider>();
            block->GetComponent<MeshRenderer>()->isStatic = true;
        }
    }
}

// A billboard by the road out of the first city, showing the promotion.
void AddBillboard(Transform& world) {
    SceneObject* board = SceneObject::Create("Billboard", &world);
    board->transform().SetPosition({12.0f, 0.0f, 60.0f});
    board->transform().SetEulerAngles({0.0f, -20.0f, 0.0f});
    AddVisual(board->transform(), "Post", "Meshes/Cube", "Materials/Road", {0.0f, 2.5f, 0.0f}, {0.4f, 5.0f, 0.4f});
    AddVisual(board->transform(), "Panel", "Meshes/Cube", "ads", {0.0f, 6.0f, 0.0f}, {9.0f, 4.5f, 0.25f});
    board->AddComponent<AdsManager>();
}

// Flat ground under the cities until the world's roads and terrain are built.
void AddTestGround() {
    SceneObject* world = AddGroup("World");
    // The plane under the cities is both what is seen and what the wheels roll on
    // (a mesh collider: wheel rays read triangles exactly, while a huge box's convex
    // ray test drifts far from its centre).
    SceneObject* ground = AddVisual(world->transform(), "Ground", "Meshes/Ground", "Materials/Ground", {0.0f, 0.0f, 500.0f});
    ground->SetLayer(Layers::Terrain);
    const Mesh& plane = *Looks::GetMesh("Meshes/Ground");
    const std::vector<uint32_t> indices = plane.triangles();
    ground->AddComponent<MeshCollider>()->SetMesh(plane.vertices(), std::vector<int>(indices.begin(), indices.end()));
    AddLandmarks(world->transform());
    AddBillboard(world->transform());
}

}  // namespace

bool DrivingScene::Build(AuthoringContext& context, const Variant& variant) {
    Scene& scene = context.engine.Scenes().NewScene(variant.sceneName, Scene::Kind::Staged);
    SceneObject* camera = AddMainCamera({0.0f, 3.0f, -8.0f}, {12.0f, 0.0f, 0.0f});
    auto* follow = camera->AddComponent<VehicleCamera>();
    follow->targetTag = "Player";
    AddSun({50.0f, -30.0f, 0.0f}, true);
    AddEventSystem();
    SceneObject* holder = AddGroup("GameManager");
    auto* sources = holder->AddComponent<AudioSource>();
    sources->playOnAwake = false;
    auto* sounds = holder->AddComponent<SoundManager>();
    sounds->clickClip = AudioClipAsset("Sounds/Click");
    auto* manager = holder->AddComponent<GameManager>();
    for (const std::string& path : VehicleTemplates::Paths()) {
        manager->Vehicle.emplace_back(context.engine.TemplateStore().Load(path));
    }
    AddCities(*manager);
    auto* gps = SceneObject::Create("GPSManager")->AddComponent<GPSManager>();
    gps->gameManager = manager;
    manager->gpsManager = gps;
    AddScreen(*manager);
    AddTestGround();
    return context.assets.SaveScene(scene);
}

}  // namespace ic::author
