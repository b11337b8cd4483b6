#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace ic {

class RectTransform;

// A compass needle on a turning map: its image keeps the world rotation the
// icon had on its first frame, however the map under it turns.
class NorthIcon : public Component {
    IC_COMPONENT(NorthIcon)
public:
    // Its own rectangle when not set.
    Ref<RectTransform> imageRectTransform;

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void Update() override;

private:
    glm::vec2 originalSizeDelta{0.0f};
    glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ic
