#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace ic {

// Shares a body's mass out between its wheels so that the shares add up to the
// mass and balance about the centre of mass. Positions are the wheels' (x, z)
// from the centre of mass in the body's frame. The smoothest such split is
// taken; wheels in a line fall back to balancing along z, then to equal shares.
std::vector<float> DistributeSprungMass(const std::vector<glm::vec2>& positions, float mass);

}  // namespace ic
