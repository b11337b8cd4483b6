#pragma once

#include <span>
#include <vector>

#include "platform/render/Bounds.h"

namespace ic {

class Light;

// Picks the point and spot lights that shade one object: those whose range
// reaches its bounds and whose layers include it, the strongest at the
// object first (intensity over squared distance), at most `maxLights`.
void SelectLights(const Bounds& bounds, int layer, std::span<Light* const> lights, int maxLights,
                  std::vector<const Light*>& out);

}  // namespace ic
