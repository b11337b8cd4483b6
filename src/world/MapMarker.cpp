/*
 * Gives a world object an icon on the radar. Start creates the icon and hangs it under the radar's
 * marker group, hidden; from then on Update checks the marker in with the manager each frame. The
 * show, hide and setLocalPos methods act on the icon, not on the world object, and do nothing when
 * there is no icon.
 */
#include "world/MapMarker.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "world/MarkerGroup.h"
#include "world/MinimapManager.h"

namespace ic {

IC_REGISTER_COMPONENT(MapMarker);

void MapMarker::Fields(FieldVisitor& f) {
    f("markerSprite", markerSprite);
    f("markerSize", markerSize);
    f("isActive", isActive);
}

void MapMarker::Start() {
    // A missing sprite is only reported; the icon is still created.
    if (markerSprite.empty()) Log::Error(" Please, specify the marker sprite.");
    SceneObject* icon = SceneObject::Create("Marker");
    icon->AddComponent<RectTransform>();
    markerImage = icon->AddComponent<UiImage>();
    MinimapManager* manager = MinimapManager::Instance();
    // No manager, no marker group and no group rectangle all end the same way, as a scene without
    // a radar.
    RectTransform* group = manager && manager->MarkerGroupComponent() ? manager->MarkerGroupComponent()->MarkerGroupRect() : nullptr;
    if (!group) {
        // A scene without a radar keeps the object the marker sits on: the marker alone goes.
        Log::Info("[MapMarker] No minimap in the scene; " + sceneObject().name() + " is not marked.");
        Destroy(icon);
        return;
    }
    // With false the icon takes its pose relative to the group instead of keeping its world pose.
    icon->transform().SetParent(&group->transform(), false);
    markerImage->sprite = markerSprite;
    icon->transform().SetLocalPosition(glm::vec3(0.0f));
    icon->transform().SetLocalScale(glm::vec3(1.0f));
    // The size is read only here, so changing markerSize later doesn't resize the icon.
    icon->GetComponent<RectTransform>()->SetSizeDelta({markerSize, markerSize});
    hide();
}

void MapMarker::Update() {
    MinimapManager* manager = MinimapManager::Instance();
    if (!manager || !markerImage) return;
    manager->checkIn(*this);
    // The identity rotation is set in world space, so the icon stays upright even when its parent
    // turns.
    markerImage->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void MapMarker::OnDestroy() {
    // The icon lives under the radar's group, not under this object, so it wouldn't go away with
    // it.
    if (markerImage) Destroy(&markerImage->sceneObject());
}

UiImage* MapMarker::MarkerImage() const { return markerImage.get(); }

void MapMarker::show() {
    if (markerImage) markerImage->sceneObject().SetActive(true);
}

void MapMarker::hide() {
    if (markerImage) markerImage->sceneObject().SetActive(false);
}

// Reads the icon's own flag, so a hidden parent doesn't count.
bool MapMarker::isVisible() const { return markerImage && markerImage->sceneObject().activeSelf(); }

glm::vec3 MapMarker::getPosition() const { return transform().position(); }

void MapMarker::setLocalPos(const glm::vec3& position) {
    if (markerImage) markerImage->transform().SetLocalPosition(position);
}

}  // namespace ic
