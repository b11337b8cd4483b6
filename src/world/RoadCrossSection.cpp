/*
 * Derives the sideways direction and running distance at each centre-line point, and the anchor
 * for the meshes.
 */
#include "world/RoadCrossSection.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Maths.h"
#include "world/RoadCenterLine.h"

namespace ic::road {

std::vector<RoadCrossSection> CrossSections(const std::vector<glm::vec3>& points) {
    const size_t n = points.size();
    const std::vector<float> along = DistancesAlong(points);
    std::vector<RoadCrossSection> sections;
    sections.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction runs from the point behind to the point ahead, which evens out a bend; at
        // either end the point stands in for its missing neighbour.
        const glm::vec3 ahead = points[std::min(i + 1, n - 1)];
        const glm::vec3 behind = points[i == 0 ? 0 : i - 1];
        glm::vec3 forward = maths::Normalized(ahead - behind);
        if (glm::dot(forward, forward) < 0.00000001f) forward = {0, 0, 1};
        // Swapping x and z and turning one sign keeps the length: forward (0, 0, 1) gives side (1,
        // 0, 0).
        sections.push_back({{forward.z, forward.y, -forward.x}, along[i]});
    }
    return sections;
}

glm::vec3 RoadPivot(const std::vector<glm::vec3>& points) {
    if (points.size() < 2) return {0, 0, 0};
    return points[0] - 10.0f * maths::Normalized(points[1] - points[0]);
}

}  // namespace ic::road
