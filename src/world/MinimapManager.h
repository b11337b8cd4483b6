#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace ic {

class InnerMap;
class MapArrow;
class MapMarker;
class MarkerGroup;
class RectTransform;

// The radar on the driving screen: a round map centred on the player that
// turns with the player's heading, with an icon for every marked world object
// in range and, for those beyond it, on the rim in their direction.
class MinimapManager : public Component {
    IC_COMPONENT(MinimapManager)
public:
    // The object at the centre; the game hands over the vehicle it spawned.
    Ref<SceneObject> Player;
    // World distance to the rim, times scale.
    float radarDistance = 10.0f;
    // Kept with the scene for the designers; the radar always pins far markers to the rim.
    bool hideOutOfRadius = true;
    float maxRadarDistance = 10.0f;
    float scale = 1.0f;

    // The scene's one manager, looked for on first use; none with none or
    // with more than one.
    static MinimapManager* Instance();

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;

    InnerMap* InnerMapComponent() const;
    MarkerGroup* MarkerGroupComponent() const;

    // Places the marker's icon on the disc.
    void checkIn(MapMarker& marker);
    // On the ground: height does not count.
    float distanceToPlayer(const glm::vec3& other) const;

private:
    RectTransform* mapRect = nullptr;
    Ref<InnerMap> innerMap;
    Ref<MapArrow> mapArrow;
    Ref<MarkerGroup> markerGroup;
    float innerMapRadius = 0.0f;
};

}  // namespace ic
