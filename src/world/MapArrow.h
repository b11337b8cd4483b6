#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"

namespace ic {

class RectTransform;

// The arrow at the radar's centre: it points up while the map turns under it.
class MapArrow : public Component {
    IC_COMPONENT(MapArrow)
public:
    RectTransform* ArrowRect();
    void rotate(const glm::quat& rotation);

private:
    RectTransform* rect_ = nullptr;
    bool lookedUp_ = false;
};

}  // namespace ic
