/*
 * Measures a line of points by distance travelled, so that callers can ask for places and
 * directions along it or have it resampled evenly. The constructor stores the running length at
 * each point, and the lookups find their segment in that table by binary search. Spaced and Offset
 * walk the line in equal steps through those lookups.
 */
#include "tools/world/Polyline.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace ic::author {

Polyline::Polyline(std::vector<glm::vec3> points) : points_(std::move(points)) {
    float total = 0.0f;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += glm::distance(points_[i - 1], points_[i]);
        distances_.push_back(total);
    }
}

// Needs at least two points, which the callers check first. With distances 0, 10 and 25, a
// distance of 10 falls in the second segment, and 25 or more is clamped back into it; negative
// distances land in the first.
size_t Polyline::SegmentAt(float distance) const {
    const auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const size_t upper = static_cast<size_t>(it - distances_.begin());
    return std::clamp<size_t>(upper, 1, points_.size() - 1) - 1;
}

glm::vec3 Polyline::PointAt(float distance) const {
    if (points_.size() < 2) return points_.empty() ? glm::vec3(0.0f) : points_[0];
    const size_t i = SegmentAt(distance);
    const float span = distances_[i + 1] - distances_[i];
    // Repeated points make a span of zero, which must not be divided by. The clamp holds distances
    // beyond either end at the end point.
    const float t = span > 0.0f ? std::clamp((distance - distances_[i]) / span, 0.0f, 1.0f) : 0.0f;
    return points_[i] + (points_[i + 1] - points_[i]) * t;
}

glm::vec3 Polyline::DirectionAt(float distance) const {
    if (points_.size() < 2) return {0.0f, 0.0f, 1.0f};
    const size_t i = SegmentAt(distance);
    const glm::vec3 d = points_[i + 1] - points_[i];
    const float len = glm::length(d);
    return len > 0.00001f ? d / len : glm::vec3(0.0f, 0.0f, 1.0f);
}

std::vector<glm::vec3> Polyline::Spaced(float spacing) const {
    if (points_.size() < 2) return points_;
    // Rounding up keeps the gaps within the limit: 25 m at a spacing of 10 gives three steps of
    // about 8.33 m. Spacing must be above zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(length() / spacing)));
    std::vector<glm::vec3> out;
    for (int k = 0; k <= steps; ++k) out.push_back(PointAt(length() * static_cast<float>(k) / static_cast<float>(steps)));
    return out;
}

std::vector<glm::vec3> Polyline::Offset(float offset, float spacing) const {
    if (points_.size() < 2) return points_;
    const int steps = std::max(1, static_cast<int>(std::ceil(length() / spacing)));
    std::vector<glm::vec3> out;
    for (int k = 0; k <= steps; ++k) {
        const float d = length() * static_cast<float>(k) / static_cast<float>(steps);
        const glm::vec3 forward = DirectionAt(std::min(d, length() - 0.001f));
        const glm::vec3 right(forward.z, 0.0f, -forward.x);
        // A sloping direction has a shorter sideways vector, so it is brought to unit length to
        // keep the full offset on hills.
        const float len = glm::length(right);
        out.push_back(PointAt(d) + (len > 0.00001f ? right / len : glm::vec3(0.0f)) * offset);
    }
    return out;
}

}  // namespace ic::author
