#pragma once

#include <glm/vec3.hpp>

namespace ic {
class Transform;
}

namespace ic::author {

// A street lamp standing at `base`, its arm reaching over the road along `towardsRoad`:
// a real light near the player at night, a pool of light on the road farther off.
void AddStreetLamp(Transform& parent, const glm::vec3& base, const glm::vec3& towardsRoad);

}  // namespace ic::author
