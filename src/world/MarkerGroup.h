#pragma once

#include "platform/core/Component.h"

namespace ic {

class RectTransform;

// The parent of the radar's marker icons.
class MarkerGroup : public Component {
    IC_COMPONENT(MarkerGroup)
public:
    RectTransform* MarkerGroupRect();

private:
    RectTransform* rect_ = nullptr;
};

}  // namespace ic
