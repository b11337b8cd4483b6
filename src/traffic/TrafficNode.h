#pragma once

#include "platform/core/Component.h"

namespace ic {

// Marks one node of a traffic lane; the lane lists the nodes' transforms.
class TrafficNode : public Component {
    IC_COMPONENT(TrafficNode)
};

}  // namespace ic
