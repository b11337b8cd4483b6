#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Bounds.h"

namespace ic {

class Light;

// Picks the point and spot lights that shade one object: those whose range
// reaches its bounds and whose layers include it, the strongest at the
// object first (intensity over squared distance), at most `maxLights`.
// Equally strong ones go nearest the viewer first: a long road holds many
// lamps at distance 0, and those by the camera are the ones seen.
void SelectLights(const Bounds& bounds, int layer, std::span<Light* const> lights, int maxLights,
                  const glm::vec3& viewer, std::vector<const Light*>& out);

}  // namespace ic
