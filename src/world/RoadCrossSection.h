#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace ic::road {

// How the road lies at one centre-line point.
struct RoadCrossSection {
    // Unit vector to the right of the direction of travel. It keeps the line's grade,
    // so on a climb the right-hand edge lies higher than the left-hand one.
    glm::vec3 side;
    // Distance along the centre line from its first point.
    float along;
};

std::vector<RoadCrossSection> CrossSections(const std::vector<glm::vec3>& points);

// Where the generated meshes are anchored: 10 m behind the first point, so every
// vertex is stored near the mesh's own origin (the origin itself for a single point).
glm::vec3 RoadPivot(const std::vector<glm::vec3>& points);

}  // namespace ic::road
