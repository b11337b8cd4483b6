/*
 * Turns world positions into icon positions on a round radar. Awake gathers the map's parts and
 * the disc radius, Update turns the map rectangle by the player's heading, and checkIn places one
 * marker by its ground offset from the player. Instance hands out the scene's single manager from
 * a file-level cached reference. While Player is empty, Update and checkIn return at once and
 * distanceToPlayer gives 0.
 */
#include "world/MinimapManager.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/HubRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "world/InnerMap.h"
#include "world/MapArrow.h"
#include "world/MapMarker.h"
#include "world/MarkerGroup.h"

namespace ic {
namespace {

// The scene's manager once found; reads as empty when it is destroyed.
constinit Ref<MinimapManager> cached;

const HubRegistry::Registrar kRegistered{[] { cached = nullptr; }};

// The first part below root that is switched on. It runs while root wakes,
// before the objects under it are counted as active, so it reads their own flags.
template <class T>
T* FirstActivePart(const SceneObject& root) {
    for (T* part : root.GetComponentsInChildren<T>(true)) {
        // Climbs from the part towards root and stops at the first object switched off, so
        // reaching root proves the chain below it is on; root's own flag is not read.
        const SceneObject* o = &part->sceneObject();
        while (o != &root && o->activeSelf()) o = o->parentObject();
        if (o == &root) return part;
    }
    return nullptr;
}

}  // namespace

IC_REGISTER_COMPONENT(MinimapManager);

MinimapManager* MinimapManager::Instance() {
    if (cached) return cached.get();
    const std::vector<MinimapManager*> managers = FindObjectsOfType<MinimapManager>();
    if (managers.size() > 1) Log::Error("You have more than one MinimapManager in the scene.");
    // Nothing is cached on failure, so the next call searches the scene again.
    if (managers.size() != 1) return nullptr;
    cached = managers.front();
    return cached.get();
}

void MinimapManager::Fields(FieldVisitor& f) {
    f("Player", Player);
    f("radarDistance", radarDistance);
    f("hideOutOfRadius", hideOutOfRadius);
    f("maxRadarDistance", maxRadarDistance);
    f("scale", scale);
}

void MinimapManager::Awake() {
    mapRect = GetComponent<RectTransform>();
    innerMap = FirstActivePart<InnerMap>(sceneObject());
    mapArrow = FirstActivePart<MapArrow>(sceneObject());
    markerGroup = FirstActivePart<MarkerGroup>(sceneObject());
    // Read once here; a later change of the inner map's radius does not reach checkIn.
    innerMapRadius = innerMap ? innerMap->getMapRadius() : 0.0f;
}

void MinimapManager::Update() {
    // Without a player the map holds still; the markers wait for one.
    if (!Player) return;
    if (mapRect) mapRect->transform().SetEulerAngles({0.0f, 0.0f, Player->transform().eulerAngles().y});
    if (mapArrow) mapArrow->rotate(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

InnerMap* MinimapManager::InnerMapComponent() const { return innerMap.get(); }

MarkerGroup* MinimapManager::MarkerGroupComponent() const { return markerGroup.get(); }

float MinimapManager::distanceToPlayer(const glm::vec3& other) const {
    if (!Player) return 0.0f;
    const glm::vec3 player = Player->transform().position();
    return glm::length(glm::vec2(other.x - player.x, other.z - player.z));
}

void MinimapManager::checkIn(MapMarker& marker) {
    if (!Player) return;
    const glm::vec3 position = marker.getPosition();
    const glm::vec3 player = Player->transform().position();
    const glm::vec2 offset(position.x - player.x, position.z - player.z);
    const float d = glm::length(offset);
    marker.show();
    const float range = radarDistance * scale;
    // With range 10, innerMapRadius 100 and markerSize 20, a marker 5 away lands at 45 and one 25
    // away at 90, which leaves half an icon's width to the rim.
    const float r = std::min(range, d) / range * (innerMapRadius - marker.markerSize / 2.0f);
    // A marker on the player's spot has no direction, and dividing by its zero length would give
    // NaN.
    const glm::vec2 dir = d > 0.00001f ? offset / d : glm::vec2(0.0f);
    marker.setLocalPos({dir.x * r, dir.y * r, 0.0f});
}

}  // namespace ic
