#pragma once

#include "platform/core/Layers.h"

namespace ic {

class Rigidbody;

// Whether a query reports trigger volumes.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Which colliders a cast or overlap test may report.
struct QueryFilter {
    // Every layer but "Ignore Raycast".
    static constexpr LayerMask kDefaultLayers{~(1u << Layers::IgnoreRaycast)};

    LayerMask layerMask = kDefaultLayers;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    // Colliders of this body (its own shapes and triggers) are never reported: a car
    // casting from inside itself sees the road, not its own box.
    const Rigidbody* ignoreBody = nullptr;
};

}  // namespace ic
