#pragma once

#include "platform/core/Component.h"

namespace ic {

// Marks a city area; city layouts snap to its grid step.
class CityGrid : public Component {
    IC_COMPONENT(CityGrid)
public:
    static constexpr float SnapStep = 125;
};

}  // namespace ic
