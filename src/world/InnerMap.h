#pragma once

#include "platform/core/Component.h"

namespace ic {

class RectTransform;

// The map disc of the radar: its rectangle gives the radius markers are placed in.
class InnerMap : public Component {
    IC_COMPONENT(InnerMap)
public:
    RectTransform* InnerMapRect();
    // Half the smaller side, for a rectangle centred on its pivot.
    float getMapRadius();

private:
    RectTransform* rect_ = nullptr;
};

}  // namespace ic
