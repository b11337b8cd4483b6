#include "tools/scenes/Minimap.h"

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/TextureCamera.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "world/CameraMinimap.h"
#include "world/InnerMap.h"
#include "world/MapArrow.h"
#include "world/MapMarker.h"
#include "world/MarkerGroup.h"
#include "world/MinimapManager.h"
#include "world/NorthIcon.h"

namespace ic::author {
namespace {

// Right of centre, between the trip panel above and the gear selector and
// handbrake below: the road ahead and the gauges stay in view.
constexpr float kSize = 200.0f;
const UiRectSpec kPlace = UiRectSpec::At({1.0f, 0.0f}, {kSize, kSize}, {-520, 320});
// The camera's lens, and how far the picture is raised and grown to centre the car.
constexpr float kFieldOfView = 80.0f;
constexpr float kViewSize = 244.0f;
constexpr float kViewRaise = 21.5f;
// The map's rim stands for about as far as the picture shows around the car.
constexpr float kRange = 25.0f;

UiImage& Picture(Transform& parent, const std::string& name, const std::string& picture, const UiRectSpec& place,
                 const Color& colour = Color::White()) {
    UiImage& image = UiBuilder::MakePanel(parent, name, colour, place);
    image.sprite.texture = "UI/Minimap/" + picture;
    image.raycastTarget = false;
    return image;
}

// The camera's picture, raised so the car sits under the centre arrow: the
// line to the car is steeper than the camera's 55 degrees, so the car is below
// the middle of the picture. The mask cuts off what overhangs the disc.
RawImage& AddCameraView(Transform& radar) {
    RectTransform& view = UiBuilder::MakeRect(radar, "CameraView",
                                              UiRectSpec::Centered({0.5f, 0.5f}, {kViewSize, kViewSize}, {0, kViewRaise}));
    auto* image = view.sceneObject().AddComponent<RawImage>();
    image->raycastTarget = false;
    return *image;
}

void AddMap(Transform& radar, GameManager& manager) {
    RectTransform& map = UiBuilder::MakeRect(radar, "Map", UiRectSpec::Centered({0.5f, 0.5f}, {kSize, kSize}));
    auto* radarManager = map.sceneObject().AddComponent<MinimapManager>();
    radarManager->radarDistance = kRange;
    manager.minimapManager = radarManager;

    UiImage& inner = Picture(map.transform(), "InnerMap", "Rings", UiRectSpec::Centered({0.5f, 0.5f}, {kSize - 24, kSize - 24}));
    inner.sceneObject().AddComponent<InnerMap>();
    RectTransform& markers = UiBuilder::MakeRect(map.transform(), "MarkerGroup", UiRectSpec::Centered({0.5f, 0.5f}, {kSize, kSize}));
    markers.sceneObject().AddComponent<MarkerGroup>();

    // North on the unturned map: it goes round the rim as the map turns, its badge upright.
    RectTransform& north = UiBuilder::MakeRect(map.transform(), "North", UiRectSpec::Centered({0.5f, 0.5f}, {30, 30}, {0, kSize / 2 - 30}));
    auto* compass = north.sceneObject().AddComponent<NorthIcon>();
    UiImage& badge = Picture(north.transform(), "Badge", "North", UiRectSpec::Centered({0.5f, 0.5f}, {30, 30}));
    Text& letter = UiBuilder::MakeLabel(badge.transform(), "Letter", "<b>N</b>", 20);
    letter.raycastTarget = false;
    compass->imageRectTransform = badge.sceneObject().GetComponent<RectTransform>();

    UiImage& arrow = Picture(map.transform(), "MapArrow", "Arrow", UiRectSpec::Centered({0.5f, 0.5f}, {28, 28}));
    arrow.sceneObject().AddComponent<MapArrow>();
}

void AddCamera(GameManager& manager, RawImage& view) {
    SceneObject* object = SceneObject::Create("MinimapCamera");
    auto* lens = object->AddComponent<Camera>();
    lens->clearFlags = CameraClearFlags::SolidColor;
    lens->backgroundColor = Color(0.23f, 0.36f, 0.2f, 1.0f);
    lens->fieldOfView = kFieldOfView;
    lens->farClipPlane = 160.0f;
    lens->depth = -1.0f;
    // Half the frame rate is smooth enough for a map and halves its cost.
    lens->drawEvery = 2;
    // The ground and the roads are what a map shows; buildings and traffic would cost the frame.
    auto* target = object->AddComponent<TextureCamera>();
    target->layers = {"Road", "Terrain"};
    auto* follow = object->AddComponent<CameraMinimap>();
    follow->view = &view;
    manager.cameraMinimap = follow;
}

void AddCityMarkers(const std::vector<Ref<Transform>>& cities) {
    SceneObject* holder = SceneObject::Create("CityMarkers");
    for (size_t i = 0; i < cities.size(); ++i) {
        SceneObject* pin = SceneObject::Create("CityMarker" + std::to_string(i), &holder->transform());
        pin->transform().SetPosition(cities[i]->position());
        auto* marker = pin->AddComponent<MapMarker>();
        marker->markerSprite.texture = "UI/Minimap/City";
        marker->markerSize = 18.0f;
    }
}

}  // namespace

void AddMinimap(Transform& screen, GameManager& manager) {
    UiImage& radar = Picture(screen, "Minimap", "Disc", kPlace, Color(0.12f, 0.16f, 0.12f, 0.9f));
    radar.sceneObject().AddComponent<Mask>()->clipToSprite = true;
    // Under the pause panel, which covers the whole driving screen.
    if (manager.pausePanel) radar.transform().SetSiblingIndex(manager.pausePanel->transform().GetSiblingIndex());
    RawImage& view = AddCameraView(radar.transform());
    AddMap(radar.transform(), manager);
    Picture(radar.transform(), "Frame", "Frame", {});
    AddCamera(manager, view);
    AddCityMarkers(manager.citySpawnPoints);
}

}  // namespace ic::author
