#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

namespace ic {

class UiImage;

// Shows its world object as an icon on the scene's radar.
class MapMarker : public Component {
    IC_COMPONENT(MapMarker)
public:
    Sprite markerSprite;
    float markerSize = 10.0f;  // the icon's width and height on the map
    // Kept with the scene for the designers; a marker shows whenever a radar has a player.
    bool isActive = true;

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    UiImage* MarkerImage() const;
    void show();
    void hide();
    bool isVisible() const;
    glm::vec3 getPosition() const;
    void setLocalPos(const glm::vec3& position);

private:
    Ref<UiImage> markerImage;
};

}  // namespace ic
