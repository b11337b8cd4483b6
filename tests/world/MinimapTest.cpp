/*
 * Tests the radar and its helpers in a stepped scene: the camera behind the vehicle, the turning
 * map, the icons on it, the north badge and the spinning icon. The manager holds the player, range
 * and scale; a marker looks up the scene's one manager, gets an icon under its marker group and is
 * placed by its ground offset from the player. Scene parts must exist before the manager wakes,
 * and the player may be set later. Destroyed objects are gone only after a further Step, so tests
 * step before they look again.
 */
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/EngineFixture.h"
#include "world/CameraMinimap.h"
#include "world/InnerMap.h"
#include "world/MapArrow.h"
#include "world/MapMarker.h"
#include "world/MarkerGroup.h"
#include "world/MinimapManager.h"
#include "world/NorthIcon.h"
#include "world/RotateIcon.h"

namespace ic::test {
namespace {

// Count compares whole entries, so this must match the logged text to the letter.
constexpr char kTwoManagers[] = "You have more than one MinimapManager in the scene.";

// Counts repeats, where LogCapture's Contains only tells whether an entry is there.
int Count(const LogCapture& log, const std::string& text) {
    int n = 0;
    for (const LogEntry& entry : log.Entries()) n += entry.text == text ? 1 : 0;
    return n;
}

RectTransform& Rect(Transform& parent, const std::string& name, glm::vec2 size) {
    SceneObject* object = SceneObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return *rect;
}

// A radar as the driving screen has one: a 200-unit map with a disc of
// radius 100, a marker group and the centre arrow, on a canvas.
class Minimap : public EngineFixture {
protected:
    MinimapManager& AddRadar() {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        // The manager finds its parts on creation: they are there before it.
        SceneObject* map = SceneObject::Create("Map", &canvas->transform());
        // Inactive while it is put together, so the manager does not start looking before all its
        // parts are attached; SetActive(true) at the end starts them together.
        map->SetActive(false);
        map->AddComponent<RectTransform>()->SetSizeDelta({200, 200});
        RectTransform& inner = Rect(map->transform(), "InnerMap", {200, 200});
        inner.sceneObject().AddComponent<UiImage>();
        inner.sceneObject().AddComponent<InnerMap>();
        Rect(map->transform(), "MarkerGroup", {200, 200}).sceneObject().AddComponent<MarkerGroup>();
        // Kept for the upright-arrow test. A second AddRadar call overwrites it with the newer
        // radar's arrow.
        arrow = &Rect(map->transform(), "Arrow", {20, 20});
        arrow->sceneObject().AddComponent<UiImage>();
        arrow->sceneObject().AddComponent<MapArrow>();
        auto* manager = map->AddComponent<MinimapManager>();
        map->SetActive(true);
        return *manager;
    }

    // Without a picture the marker's sprite stays unset, which the test without a radar uses to
    // provoke the error message.
    MapMarker& AddMarker(const glm::vec3& at, bool withPicture = true) {
        SceneObject* object = SceneObject::Create("City");
        object->transform().SetPosition(at);
        auto* marker = object->AddComponent<MapMarker>();
        if (withPicture) marker->markerSprite = Sprite::FromTexture(Texture::Create(4, 4));
        return *marker;
    }

    // Yaw 0 faces +z (north) and yaw 90 faces +x (east).
    SceneObject& AddPlayer(const glm::vec3& at, float yaw) {
        SceneObject* car = SceneObject::Create("Car");
        car->transform().SetPosition(at);
        car->transform().SetEulerAngles({0.0f, yaw, 0.0f});
        return *car;
    }

    // Relative to the marker group, so the map's turning does not change it. Call it only once the
    // marker has an icon, since the image is dereferenced unchecked.
    static glm::vec3 IconAt(const MapMarker& marker) { return marker.MarkerImage()->transform().localPosition(); }

    RectTransform* arrow = nullptr;
};

TEST_F(Minimap, TheCameraStandsBehindAndAboveTheVehicleLookingDownItsHeading) {
    struct Case {
        glm::vec3 vehicle;
        float yaw;
        glm::vec3 camera;
    };
    // Heading east, the camera is 15 units west, `height` up.
    const Case cases[] = {{{0, 0, 0}, 0.0f, {0, 30, -15}}, {{0, 0, 0}, 90.0f, {-15, 30, 0}},
                          {{100, 2, -40}, 180.0f, {100, 32, -25}}};
    // At yaw 180 the car faces -z, so behind it is +z: from (100, 2, -40) the camera goes to z =
    // -40 + 15 = -25 and y = 2 + 30 = 32.
    for (const Case& c : cases) {
        SceneObject& car = AddPlayer(c.vehicle, c.yaw);
        auto* minimap = SceneObject::Create("MinimapCamera")->AddComponent<CameraMinimap>();
        minimap->Player = &car;
        Step();
        const Transform& t = minimap->transform();
        EXPECT_NEAR(glm::distance(t.position(), c.camera), 0.0f, 1e-3f) << c.yaw;
        EXPECT_NEAR(t.eulerAngles().x, 55.0f, 1e-2f) << c.yaw;
        // Looking the way the car faces and down, never sideways.
        const glm::vec3 ahead = glm::normalize(glm::vec3(t.forward().x, 0.0f, t.forward().z));
        // Both vectors lie flat, so this checks the heading alone; the downward pitch of 55
        // degrees is checked next.
        EXPECT_GT(glm::dot(ahead, car.transform().forward()), 0.999f) << c.yaw;
        EXPECT_NEAR(t.forward().y, -std::sin(glm::radians(55.0f)), 1e-4f) << c.yaw;
        // Car and camera are removed and a frame is run, so that the next case starts with neither
        // of them.
        Destroy(&car);
        Destroy(&minimap->sceneObject());
        Step();
    }
}

TEST_F(Minimap, WithoutAPlayerTheCameraStaysWhereItIs) {
    auto* minimap = SceneObject::Create("MinimapCamera")->AddComponent<CameraMinimap>();
    minimap->transform().SetPosition({1, 2, 3});
    Step(3);
    EXPECT_EQ(minimap->transform().position(), glm::vec3(1, 2, 3));
}

TEST_F(Minimap, MarkersSitOnTheDiscByGroundDistanceAndStickToTheRimBeyondRange) {
    MinimapManager& manager = AddRadar();
    // The expected positions below rest on this radius, so a different one stops the test here.
    ASSERT_FLOAT_EQ(manager.InnerMapComponent()->getMapRadius(), 100.0f);
    manager.Player = &AddPlayer({0, 0, 0}, 0.0f);
    struct Case {
        glm::vec3 world;
        glm::vec3 icon;
    };
    // Radius 100 less half the 10-unit icon: 95 at the rim. Height does not count.
    const Case cases[] = {{{3, 50, 4}, {28.5f, 38, 0}}, {{30, 0, 40}, {57, 76, 0}}, {{0, 0, 0}, {0, 0, 0}},
                          {{-10, 0, 0}, {-95, 0, 0}}, {{0, -3, -2}, {0, -19, 0}}};
    // World x and z become icon x and y. (3, 50, 4) is 5 units away on the ground, half the range
    // of 10, so the icon sits at 47.5 along (0.6, 0.8): (28.5, 38). (30, 0, 40) is 50 away and is
    // held at 95: (57, 76). At distance 0 there is no direction, and the icon must be at the
    // centre.
    for (const Case& c : cases) {
        MapMarker& marker = AddMarker(c.world);
        Step(2);
        ASSERT_NE(marker.MarkerImage(), nullptr);
        EXPECT_TRUE(marker.isVisible());
        EXPECT_NEAR(glm::distance(IconAt(marker), c.icon), 0.0f, 1e-3f)
            << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_EQ(marker.MarkerImage()->transform().parent(), &manager.MarkerGroupComponent()->transform());
        EXPECT_EQ(marker.MarkerImage()->rectTransform().sizeDelta(), glm::vec2(10, 10));
        Destroy(&marker.sceneObject());
        Step();
    }
}

TEST_F(Minimap, TheRangeScalesAndAMarkerFollowsThePlayer) {
    MinimapManager& manager = AddRadar();
    // The range is distance times scale, 5 * 2 = 10. A city 5 units east is halfway out: 0.5 * 95
    // = 47.5.
    manager.radarDistance = 5.0f;
    manager.scale = 2.0f;
    SceneObject& car = AddPlayer({100, 0, 100}, 0.0f);
    manager.Player = &car;
    MapMarker& marker = AddMarker({105, 0, 100});
    Step(2);
    EXPECT_NEAR(glm::distance(IconAt(marker), glm::vec3(47.5f, 0, 0)), 0.0f, 1e-3f);
    // The city is now 10 units due north, exactly at the range, so its icon moves to the rim at
    // the top.
    car.transform().SetPosition({105, 0, 90});
    Step();
    EXPECT_NEAR(glm::distance(IconAt(marker), glm::vec3(0, 95, 0)), 0.0f, 1e-3f);
}

TEST_F(Minimap, TheMapTurnsWithThePlayerUnderAnUprightArrowAndIconsStayUpright) {
    MinimapManager& manager = AddRadar();
    SceneObject& car = AddPlayer({0, 0, 0}, 0.0f);
    manager.Player = &car;
    MapMarker& east = AddMarker({50, 0, 0});
    for (float yaw : {0.0f, 90.0f, 200.0f, 315.0f}) {
        car.transform().SetEulerAngles({0.0f, yaw, 0.0f});
        Step();
        EXPECT_NEAR(manager.transform().eulerAngles().z, yaw, 1e-2f);
        // A quaternion and its negative are the same rotation, hence the absolute value; 1 means
        // no rotation on screen, although the parent map is turned.
        EXPECT_NEAR(std::abs(glm::dot(arrow->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f) << yaw;
        EXPECT_NEAR(std::abs(glm::dot(east.MarkerImage()->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f)
            << yaw;
    }
    // Heading east, the east city is straight up on the screen.
    car.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    Step();
    // Subtracting the map's position leaves the offset from its centre, wherever the canvas puts
    // it. The icon's local place is (95, 0), and the map's 90 degree turn carries it to (0, 95).
    const glm::vec3 onScreen = east.MarkerImage()->transform().position() - manager.transform().position();
    EXPECT_NEAR(onScreen.x, 0.0f, 1e-3f);
    EXPECT_NEAR(onScreen.y, 95.0f, 1e-3f);
}

TEST_F(Minimap, TheSceneManagerIsFoundOnlyWhenThereIsExactlyOne) {
    EXPECT_EQ(MinimapManager::Instance(), nullptr);
    // Finding no manager is not reported; only finding several is.
    EXPECT_EQ(Count(log_, kTwoManagers), 0);
    MinimapManager& first = AddRadar();
    MinimapManager& second = AddRadar();
    // Two lookups in a row, because a failed one must not be remembered: each searches again and
    // logs again.
    EXPECT_EQ(MinimapManager::Instance(), nullptr);
    EXPECT_EQ(MinimapManager::Instance(), nullptr);
    EXPECT_EQ(Count(log_, kTwoManagers), 2) << "logged on every lookup";
    Destroy(&second.sceneObject());
    Step();
    EXPECT_EQ(MinimapManager::Instance(), &first);
    // Found once, it is kept; gone, it is looked for again.
    Destroy(&first.sceneObject());
    Step();
    EXPECT_EQ(MinimapManager::Instance(), nullptr);
    // Still 2, as the last lookup found none rather than too many.
    EXPECT_EQ(Count(log_, kTwoManagers), 2);
}

TEST_F(Minimap, WithTwoManagersNoMarkerIsPlaced) {
    // One radar has a player and could place the marker, so a missing icon must come from the
    // lookup refusing to choose between two managers.
    AddRadar().Player = &AddPlayer({0, 0, 0}, 0.0f);
    AddRadar();
    MapMarker& marker = AddMarker({3, 0, 4});
    Step(2);
    EXPECT_EQ(marker.MarkerImage(), nullptr);
    EXPECT_FALSE(marker.isVisible());
}

TEST_F(Minimap, AMarkerWithoutARadarKeepsItsObjectAndLeavesNoIcon) {
    // Both the sprite and the radar are missing, so both messages are expected, and the city
    // object must survive either failure.
    MapMarker& marker = AddMarker({3, 0, 4}, false);
    SceneObject& city = marker.sceneObject();
    Step(3);
    Ref<SceneObject> kept = &city;
    EXPECT_TRUE(kept);
    EXPECT_FALSE(city.destroying());
    EXPECT_EQ(marker.MarkerImage(), nullptr);
    EXPECT_FALSE(marker.isVisible());
    EXPECT_TRUE(log_.Contains(LogLevel::Error, " Please, specify the marker sprite."));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "[MapMarker] No minimap in the scene; City is not marked."));
}

TEST_F(Minimap, WithoutAPlayerTheMapHoldsStillAndMarkersWaitHidden) {
    MinimapManager& manager = AddRadar();
    MapMarker& marker = AddMarker({3, 0, 4});
    Step(3);
    // The icon is made even without a player and is only kept hidden, so it can appear as soon as
    // one is set.
    ASSERT_NE(marker.MarkerImage(), nullptr);
    EXPECT_FALSE(marker.isVisible());
    EXPECT_NEAR(manager.transform().eulerAngles().z, 0.0f, 1e-4f);
    // The player arrives late: the map takes it up.
    manager.Player = &AddPlayer({0, 0, 0}, 90.0f);
    // A single frame must be enough to show the icon and turn the map.
    Step();
    EXPECT_TRUE(marker.isVisible());
    EXPECT_NEAR(manager.transform().eulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(Minimap, ADestroyedMarkerTakesItsIconWithIt) {
    AddRadar().Player = &AddPlayer({0, 0, 0}, 0.0f);
    MapMarker& marker = AddMarker({3, 0, 4});
    Step(2);
    ASSERT_NE(marker.MarkerImage(), nullptr);
    // The icon hangs under the marker group, not under the city, so destroying the city does not
    // remove it by itself; the marker has to. The reference is taken now because the marker can't
    // be asked afterwards, and it turns empty once the icon is destroyed.
    const Ref<SceneObject> icon = &marker.MarkerImage()->sceneObject();
    Destroy(&marker.sceneObject());
    Step();
    EXPECT_FALSE(icon);
}

TEST_F(Minimap, TheNorthBadgeKeepsItsFirstWorldRotationAsTheMapTurns) {
    SceneObject* map = SceneObject::Create("Map");
    map->AddComponent<RectTransform>();
    RectTransform& north = Rect(map->transform(), "North", {30, 30});
    north.transform().SetLocalPosition({0, 80, 0});
    RectTransform& badge = Rect(north.transform(), "Badge", {30, 30});
    north.sceneObject().AddComponent<NorthIcon>()->imageRectTransform = &badge;
    // The badge's rotation and size are taken in this first frame, so it must run before the size
    // is changed.
    Step();
    // The badge must return to its first size of 30 by 30, not only to its first rotation.
    badge.SetSizeDelta({60, 10});
    for (float z : {30.0f, 90.0f, 181.0f}) {
        map->transform().SetEulerAngles({0, 0, z});
        Step();
        EXPECT_NEAR(std::abs(glm::dot(badge.transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f) << z;
        EXPECT_EQ(badge.sizeDelta(), glm::vec2(30, 30));
    }
    // It goes round the rim with the map: north is wherever the map puts it.
    EXPECT_NEAR(north.transform().position().y, -80.0f, 0.2f);
}

TEST_F(Minimap, RotateIconSpinsPerPhysicsStepAboutTheAxesItIsToldTo) {
    for (bool local : {false, true}) {
        SceneObject* icon = SceneObject::Create("Icon");
        // Tipped by 90 degrees so that the object's own y axis lies flat, away from world up;
        // otherwise both modes would give the same result.
        icon->transform().SetEulerAngles({90, 0, 0});
        auto* spin = icon->AddComponent<RotateIcon>();
        spin->rot_speed_y = 45.0f;
        spin->local = local;
        const glm::quat before = icon->transform().rotation();
        Step(60);
        // One second of fixed steps: 45 degrees about world up, or about the object's own y.
        const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
        // A turn multiplied on the right acts about the object's own axis, one on the left about
        // the world's.
        const glm::quat expected = local ? before * turn : turn * before;
        // Sixty small turns add up their rounding, so the bound is wider than for the upright
        // checks above.
        EXPECT_NEAR(std::abs(glm::dot(icon->transform().rotation(), expected)), 1.0f, 5e-5f) << local;
        Destroy(icon);
        Step();
    }
}

}  // namespace
}  // namespace ic::test
